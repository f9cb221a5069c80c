/*
 * Makes sure the mask's node has a UiRect to measure, then passes that rectangle's local box
 * through the caller's transform.
 */
#include "engine/ui/ui_mask.h"

#include "engine/core/node.h"
#include "engine/render/bounds.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void UiMask::OnCreate() {
  if (!GetNode().GetComponent<UiRect>()) GetNode().AddComponent<UiRect>();
}

Rect UiMask::TargetRect(const Affine2& nodeToTarget) const {
  return TransformedBounds(nodeToTarget, GetNode().GetComponent<UiRect>()->LocalRect());
}

}  // namespace engine
