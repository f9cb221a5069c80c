/*
 * Sets one scale for both axes from the tighter of the two, so the panel keeps its proportions.
 */
#include "game/ui/scale_to_fit.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/ui/ui_rect.h"

namespace pixeltale {

void ScaleToFit::Fit() {
  const auto* rect = GetNode().GetComponent<engine::UiRect>();
  const engine::UiRect* parent = rect ? rect->ParentRect() : nullptr;
  if (!parent) return;
  engine::Vec2 size = rect->Size(), room = parent->Size() - engine::Vec2{2 * margin, 2 * margin};
  if (size.x <= 0 || size.y <= 0) return;
  // A panel of 800 by 1200 in a room of 1000 by 600 gets 0.5; the floor of 0.1 also covers margins
  // larger than the parent.
  float scale = std::clamp(std::min(room.x / size.x, room.y / size.y), 0.1f, 1.0f);
  if (GetNode().LocalScale().x != scale) GetNode().SetLocalScale(scale);
}

}  // namespace pixeltale
