/*
 * Places the active children that have a UiRect into equal cells. GridShape settles the columns
 * and rows, then ArrangeLayout aligns the whole block inside the padding and gives each child its
 * cell. Both passes must skip the same children, or the cell indices would not fit the shape.
 */
#include "engine/ui/grid_layout.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/ui/ui_rect.h"

namespace engine {

namespace {
Vec2 AlignmentFraction(GridAlignment alignment) {
  int index = static_cast<int>(alignment);
  // Relies on the enumerators running three to a row, top row first: value 5 is column 2 of row 1
  // and gives (1, 0.5).
  return {(index % 3) * 0.5f, 1 - (index / 3) * 0.5f};
}
}  // namespace

int GridLayout::ChildCount() const {
  int count = 0;
  const Node& self = GetNode();
  for (int i = 0; i < self.ChildCount(); ++i)
    if (const Node* child = self.Child(i); child->ActiveSelf() && child->GetComponent<UiRect>()) ++count;
  return count;
}

Vec2 GridLayout::GridShape() const {
  int count = ChildCount();
  int columns = columnCount;
  if (columns <= 0) {
    const UiRect* rect = GetNode().GetComponent<UiRect>();
    float width = (rect ? rect->Size().x : 0) - padding.left - padding.right;
    // The last column needs no spacing after it, so one spacing is added to the width: 320 wide
    // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The small extra keeps rounding
    // from losing an exact fit.
    columns = static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
  }
  columns = std::max(1, std::min(columns, std::max(count, 1)));
  // Rounds up: 7 children in 3 columns give 9 / 3 = 3 rows.
  int rows = std::max(1, (count + columns - 1) / columns);
  return {static_cast<float>(columns), static_cast<float>(rows)};
}

void GridLayout::ArrangeLayout() {
  const UiRect* own = GetNode().GetComponent<UiRect>();
  if (!own) return;
  Vec2 shape = GridShape();
  int columns = static_cast<int>(shape.x), rows = static_cast<int>(shape.y);
  Vec2 block{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
  Vec2 size = own->Size();
  // Negative when the block is larger than the space; the alignment then decides which side it
  // overflows.
  Vec2 room{size.x - padding.left - padding.right - block.x, size.y - padding.top - padding.bottom - block.y};
  Vec2 align = AlignmentFraction(childAlignment);
  // Offsets of the block's top-left corner from the rectangle's top-left corner, y downwards.
  float left = padding.left + room.x * align.x;
  float top = padding.top + room.y * (1 - align.y);
  bool bFromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
  bool bFromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;

  Node& self = GetNode();
  int index = 0;
  for (int i = 0; i < self.ChildCount(); ++i) {
    Node* child = self.Child(i);
    UiRect* rect = child->GetComponent<UiRect>();
    if (!child->ActiveSelf() || !rect) continue;
    // With 3 columns and 3 rows, index 5 lands in column 2, row 1 when filling along rows, and in
    // column 1, row 2 when filling down columns.
    int column = startAxis == GridAxis::Horizontal ? index % columns : index / rows;
    int row = startAxis == GridAxis::Horizontal ? index / columns : index % rows;
    ++index;
    if (bFromRight) column = columns - 1 - column;
    if (bFromBottom) row = rows - 1 - row;
    Vec2 pivot = rect->Pivot();
    float x = left + column * (cellSize.x + spacing.x) + pivot.x * cellSize.x;
    float y = top + row * (cellSize.y + spacing.y) + (1 - pivot.y) * cellSize.y;
    // Both anchors sit at the parent's top-left corner, so the position runs from there to the
    // child's pivot, with y negated because it was measured downwards.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetSizeDelta(cellSize);
    rect->SetAnchoredPosition({x, -y});
  }
}

}  // namespace engine
