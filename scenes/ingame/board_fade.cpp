#include "scenes/ingame/board_fade.h"

#include "engine/core/node.h"
#include "engine/render/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_graphic.h"
#include "game/ui/collision_fade.h"

namespace pixeltale {

namespace {

// Translucent parts (a pen's chosen ring) keep their own look; fading them to whole and back
// would make them opaque.
void CollectOpaque(engine::Node& node, CollisionFade& fade) {
  for (const auto& component : node.Components())
    if (auto* graphic = dynamic_cast<engine::UiGraphic*>(component.get()); graphic && graphic->color.a == 1)
      fade.graphics.emplace_back(graphic);
  for (int i = 0; i < node.ChildCount(); ++i) CollectOpaque(*node.Child(i), fade);
}

}  // namespace

void FadeUnderBoard(engine::Node& control, engine::Button* hint) {
  control.AddComponent<engine::BoxCollider>().bIsTrigger = true;
  auto& fade = control.AddComponent<CollisionFade>();
  CollectOpaque(control, fade);
  fade.hintButton = hint;
}

}  // namespace pixeltale
