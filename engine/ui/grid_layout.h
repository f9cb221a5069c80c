#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_layout_controller.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

struct GridPadding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its node in a grid of equal cells, in child order: from the
// start corner along the start axis, then to the next row (or column). The block of cells is
// aligned inside the padded rectangle.
class GridLayout : public Component, public UiLayoutController {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  GridPadding padding;
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  GridAlignment childAlignment = GridAlignment::UpperLeft;
  // Above 0: exactly this many columns; otherwise as many as fit the width.
  int columnCount = 0;

  // Columns and rows the current children take.
  Vec2 GridShape() const;

  void ArrangeLayout() override;

 private:
  int ChildCount() const;
};

}  // namespace engine
