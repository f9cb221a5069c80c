#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_layout_controller.h"

namespace engine {

// A safe area (screen pixels) as anchors within a screen area: fractions from its
// bottom-left corner. An empty safe area counts as the whole area.
struct SafeAnchors {
  Vec2 min{0, 0};
  Vec2 max{1, 1};
};
SafeAnchors SafeAreaAnchors(const Rect& safeArea, const Rect& screenArea);

// Keeps its rectangle on the device's safe area (clear of notches and rounded corners), so the
// interface below it stays usable on every phone. Meant for a child of the canvas root.
class SafeAreaFitter : public Component, public UiLayoutController {
 public:
  void ArrangeLayout() override;

 protected:
  void OnCreate() override;
};

}  // namespace engine
