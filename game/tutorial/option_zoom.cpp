/*
 * Moves a tutorial's step counter and its animator forward together, and lets outside code advance
 * or hide the tutorial while its panel is visible.
 */
#include "game/tutorial/option_zoom.h"

#include "engine/core/node.h"
#include "engine/render/animator.h"

namespace pixeltale {

namespace {

OptionZoom* ShownTutorial(engine::Node* panel) {
  return panel && panel->ActiveInHierarchy() ? panel->GetComponent<OptionZoom>() : nullptr;
}

}  // namespace

void OptionZoom::Next() {
  if (curStep >= kLastStep) return;
  ++curStep;
  if (animator) animator->SetInteger("Step", curStep);
}

// A gesture for another step is ignored, and step 2 changes nothing because Next stops there.
void AdvanceZoomTutorial(engine::Node* panel, int step) {
  if (OptionZoom* tutorial = ShownTutorial(panel); tutorial && tutorial->curStep == step) tutorial->Next();
}

void HideZoomTutorialAtLastStep(engine::Node* panel) {
  if (OptionZoom* tutorial = ShownTutorial(panel); tutorial && tutorial->curStep == OptionZoom::kLastStep)
    panel->SetActive(false);
}

}  // namespace pixeltale
