/*
 * Computes a layer's pose from its motion and the time alone; no state is kept, so frames may be
 * asked for in any order. One sine per period drives the loops, either signed or remapped to 0..1,
 * and each kind sets only the pose fields it needs, leaving the others at rest. The period must
 * not be zero, which ReadMotion ensures for parsed motions.
 */
#include "game/story/illustration_motion.h"

#include <cmath>

namespace pixeltale {

namespace {
constexpr float kTau = 6.28318531f;
// The glow's opacity swings between these.
constexpr float kGlowLow = 0.25f, kGlowHigh = 0.7f;
}  // namespace

LayerPose PoseAt(const Motion& motion, float seconds) {
  LayerPose pose;
  // With period 2, phase 0.25 and 1 second gone, cycle is 0.75, so wave is -1 and rise is 0.
  const float cycle = seconds / motion.period + motion.phase;
  const float wave = std::sin(kTau * cycle);
  const float rise = 0.5f + 0.5f * wave;  // 0..1
  switch (motion.kind) {
    case MotionKind::Still:
      break;
    case MotionKind::Bob:
      pose.offset.y = motion.amount * wave;
      break;
    case MotionKind::Sway:
    case MotionKind::Shake:
      pose.rotation = motion.amount * wave;
      break;
    case MotionKind::Twinkle:
      pose.alpha = 1 - motion.amount * rise;
      pose.scale = 1 - 0.2f * motion.amount * rise;
      break;
    case MotionKind::Blink:
      pose.alpha = 1 - motion.amount * rise;
      break;
    case MotionKind::Glow:
      pose.scale = 1 + motion.amount * wave;
      pose.glow = kGlowLow + (kGlowHigh - kGlowLow) * rise;
      break;
    case MotionKind::Cross: {
      // Out to `amount` and back, easing at both ends, with a flap's lilt on the way.
      const float out = 0.5f - 0.5f * std::cos(kTau * cycle);
      pose.offset.x = motion.amount * out;
      pose.offset.y = 0.01f * std::sin(kTau * 4 * cycle);
      // The sine is proportional to the speed of `out`, so its product with amount has the sign of
      // the horizontal movement: amount 0.5 at cycle 0.75 gives -0.5, the way back.
      const float heading = std::sin(kTau * cycle) * motion.amount;
      pose.bFacingBack = heading < 0;
      break;
    }
    case MotionKind::Drift:
      pose.offset.x = motion.amount * wave;
      break;
  }
  return pose;
}

}  // namespace pixeltale
