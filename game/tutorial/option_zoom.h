#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine

namespace pixeltale {

// The zoom tutorial of large boards: three steps (pinch to zoom, drag to pan, hold to mark),
// each its animator state, moved on by the gestures it teaches or by its button.
class OptionZoom : public engine::Behaviour {
 public:
  static constexpr int kLastStep = 2;

  engine::Handle<engine::Animator> animator;
  int curStep = 0;

  // Steps only go forward, and stop at the last.
  void Next();
};

// The puzzle scene's hooks: the tutorial panel moves on when the gesture of step `step` is made
// while it shows that step, and goes once the last gesture is made.
void AdvanceZoomTutorial(engine::Node* panel, int step);
void HideZoomTutorialAtLastStep(engine::Node* panel);

}  // namespace pixeltale
