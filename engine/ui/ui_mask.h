#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// A rectangular window on a canvas: what its node and the nodes below it draw is cut to the
// axis-aligned box of its rectangle, and pointers outside that box do not reach them. Masks
// inside masks clip to the overlap of both.
class UiMask : public Component {
 public:
  // The box of the node's rectangle through a world-to-target transform.
  Rect TargetRect(const Affine2& nodeToTarget) const;

 protected:
  void OnCreate() override;
};

}  // namespace engine
