#pragma once

namespace engine {

// A component that places rectangles (its node's children, or its own) when the canvas lays
// out its tree, after the node itself is placed and before its children are.
class UiLayoutController {
 public:
  virtual ~UiLayoutController() = default;
  virtual void ArrangeLayout() = 0;
};

}  // namespace engine
