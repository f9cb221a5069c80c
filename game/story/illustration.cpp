/*
 * Poses a picture's layers from the time counted while IsStart is set, computing each from its
 * rest position, so no error builds up and a new part is placed even while time stands still.
 */
#include "game/story/illustration.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/story/illustration_motion.h"

namespace pixeltale {

void Illustration::AddPart(Part part) {
  parts.push_back(std::move(part));
  Apply();
}

void Illustration::OnUpdate() {
  if (!IsStart) return;
  time += GetWorld().GetClock().deltaTime;
  Apply();
}

void Illustration::Apply() {
  for (Part& part : parts) {
    engine::Node* layer = part.node.Get();
    auto* rect = layer ? layer->GetComponent<engine::UiRect>() : nullptr;
    if (!rect) continue;
    const LayerPose pose = PoseAt(part.motion, time);
    // Offsets are in picture sides: a rest x of 100, an offset of 0.1 and a side of 500 give 150.
    rect->SetAnchoredPosition({part.rest.x + pose.offset.x * side, part.rest.y + pose.offset.y * side});
    const float facing = pose.bFacingBack ? -part.facing : part.facing;
    layer->SetLocalScale({facing * pose.scale, pose.scale, 1});
    layer->SetLocalRotation(pose.rotation);
    if (part.image) part.image->color.a = pose.alpha;
    if (part.glow) {
      part.glow->color.a = pose.glow;
      if (auto* glowRect = part.glow->GetNode().GetComponent<engine::UiRect>())
        glowRect->SetAnchoredPosition(rect->AnchoredPosition());
    }
  }
}

}  // namespace pixeltale
