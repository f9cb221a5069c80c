#include "game/board/control_pad_layout.h"

#include <utility>

namespace pixeltale {

namespace {

constexpr float kPenSide = 150;
constexpr float kUndoSide = 112;
constexpr float kHintSide = 150;
constexpr float kEdge = 45;        // from the safe area's side to the row's outer control
constexpr float kBottom = 75;      // from the safe area's bottom to the row's lower edge
constexpr float kPenGap = 20;      // between the pens, and between undo and redo
constexpr float kGroupGap = 53;    // between the pens and undo
constexpr float kHintGap = 24;     // between the pens and the hint above them
constexpr float kPadEdge = 24;     // from the safe area's side to the pad
constexpr float kPadBottom = 40;   // from the safe area's bottom to the pad
constexpr float kParkedDepth = 60;

float RowScale(float aspect) { return aspect < 1.3f ? 0.75f : aspect < 1.4f ? 0.9f : 1; }
float PadScale(float aspect) { return aspect < 1.4f ? 0.75f : 1; }

}  // namespace

PadSide PadSideOf(int stored) { return stored == 1 ? PadSide::Right : PadSide::Left; }

BottomLayout LayOutBottomControls(bool bPadOn, PadSide side, float aspect) {
  BottomLayout layout;
  float s = RowScale(aspect);
  // Laid out from the left corner; a pad on the left mirrors everything to the right one.
  float x = kEdge;
  auto next = [&](PlacedControl& control, float width, float gapAfter) {
    control.position = {x + width * s / 2, kBottom + kPenSide * s / 2};
    control.scale = s;
    x += (width + gapAfter) * s;
  };
  next(layout.fill, kPenSide, kPenGap);
  next(layout.cross, kPenSide, kGroupGap);
  next(layout.undo, kUndoSide, kPenGap);
  next(layout.redo, kUndoSide, 0);

  float p = PadScale(aspect);
  layout.pad = {1, {-(kPadEdge + kPadSide * p / 2), kPadBottom + kPadSide * p / 2}, p};
  if (!bPadOn) {
    layout.pad.position.y = PadParkedY(aspect);
    layout.hint = {1, {-(kEdge + kHintSide / 2), kBottom + kHintSide / 2}, 1};
    return layout;
  }
  // The hint keeps its size without the pad, which the row's shrinking on wide screens would
  // otherwise leave smaller than the pens; it lines up with the row's outer edge.
  layout.hint = {0, {kEdge + kHintSide / 2, kBottom + kPenSide * s + kHintGap + kHintSide / 2}, 1};
  if (side == PadSide::Left) {
    for (PlacedControl* control : {&layout.pad, &layout.fill, &layout.cross, &layout.undo, &layout.redo, &layout.hint}) {
      control->anchorX = 1 - control->anchorX;
      control->position.x = -control->position.x;
    }
    // Each pair still reads left to right: fill before cross, undo before redo.
    std::swap(layout.fill.position, layout.cross.position);
    std::swap(layout.undo.position, layout.redo.position);
  }
  return layout;
}

float PadParkedY(float aspect) { return -kParkedDepth * aspect * aspect - kPadSide; }

}  // namespace pixeltale
