/*
 * Sets up what controls need to fade while the board lies beneath them. TrackBoardForFades makes
 * one tagged box that BoardShadow refits to the board each frame, and the two Fade functions give
 * a control its own trigger box and a CollisionFade. That component is told what to fade: a list
 * of graphics in one case, a canvas group in the other.
 */
#include "scenes/ingame/board_fade.h"

#include "engine/core/behaviour.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_graphic.h"
#include "game/board/board_screen_rects.h"
#include "game/puzzle/ingame.h"
#include "game/ui/collision_fade.h"

namespace pixeltale {

namespace {

// Translucent parts (a pen's chosen ring) keep their own look; fading them to whole and back
// would make them opaque.
void CollectOpaque(engine::Node& node, CollisionFade& fade) {
  // Needs alpha exactly 1 at the time of the call; graphics added or made opaque later are not
  // picked up.
  for (const auto& component : node.Components())
    if (auto* graphic = dynamic_cast<engine::UiGraphic*>(component.get()); graphic && graphic->color.a == 1)
      fade.graphics.emplace_back(graphic);
  for (int i = 0; i < node.ChildCount(); ++i) CollectOpaque(*node.Child(i), fade);
}

// Follows the board every frame, before the boxes compare their contacts late in the frame.
class BoardShadow : public engine::Behaviour {
 public:
  engine::Handle<Ingame> ingame;
  engine::Handle<engine::Camera> uiCamera;

 protected:
  void OnUpdate() override {
    auto* box = GetNode().GetComponent<engine::BoxCollider>();
    // With any of these gone the frame is skipped and the box keeps its last place and size.
    if (!ingame || !uiCamera || !box || !ingame->pixelTileRenderer || !ingame->mainCamera) return;
    engine::Rect screen = BoardScreenRect(*ingame);
    // Both corners go through the UI camera; low (-2, -1) and high (2, 3) give a box centred on
    // (0, 1) of size 4 x 4.
    engine::Vec2 low = uiCamera->ScreenToWorldPoint({screen.x, screen.y});
    engine::Vec2 high = uiCamera->ScreenToWorldPoint({screen.XMax(), screen.YMax()});
    GetNode().SetPosition({(low + high) * 0.5f, 0});
    box->size = high - low;
    box->offset = {0, 0};
  }
};

CollisionFade& AddFade(engine::Node& control) {
  control.AddComponent<engine::BoxCollider>().bIsTrigger = true;
  return control.AddComponent<CollisionFade>();
}

}  // namespace

void TrackBoardForFades(engine::World& world, Ingame& ingame, engine::Camera& uiCamera) {
  engine::Node& node = world.CreateNode("BoardUnderControls");
  node.SetTag(CollisionFade::kBoardTag);
  node.AddComponent<engine::BoxCollider>();
  auto& shadow = node.AddComponent<BoardShadow>();
  shadow.ingame = &ingame;
  shadow.uiCamera = &uiCamera;
}

void FadeUnderBoard(engine::Node& control, engine::Button* hint) {
  auto& fade = AddFade(control);
  CollectOpaque(control, fade);
  fade.hintButton = hint;
}

void FadeWholeUnderBoard(engine::Node& control) {
  auto* group = control.GetComponent<engine::CanvasGroup>();
  CollisionFade& fade = AddFade(control);
  // Reuses a group the control already has instead of adding a second.
  fade.group = group ? group : &control.AddComponent<engine::CanvasGroup>();
  fade.bTakeInChildren = true;
}

}  // namespace pixeltale
