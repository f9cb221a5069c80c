#pragma once

#include "engine/core/math.h"
#include "game/story/illustration_description.h"

namespace pixeltale {

// Where a layer is `seconds` into its loop, relative to where it rests: `offset` as shares of the
// picture's side (y up), `rotation` in degrees about its foot, `scale` about its centre, `alpha`
// its opacity, `bFacingBack` for a flyer heading the way it does not face, `glow` the opacity of
// the soft light behind it.
struct LayerPose {
  engine::Vec2 offset;
  float rotation = 0;
  float scale = 1;
  float alpha = 1;
  bool bFacingBack = false;
  float glow = 0;
};

LayerPose PoseAt(const Motion& motion, float seconds);

// Turns about the layer's foot rather than its centre.
inline bool TurnsAboutFoot(MotionKind kind) { return kind == MotionKind::Sway; }

}  // namespace pixeltale
