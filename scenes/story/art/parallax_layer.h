#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace pixeltale::story_art {

// Keeps a backdrop layer at `home` plus `follow` times the main camera's travel from x = 0, so far
// layers drift slower than the ground as the camera scrolls. Runs after the frame's moves, so the
// layers never lag the camera by a frame.
class ParallaxLayer : public engine::Behaviour {
 public:
  engine::Vec2 home;
  float follow = 0;

  void OnLateUpdate() override;
};

}  // namespace pixeltale::story_art
