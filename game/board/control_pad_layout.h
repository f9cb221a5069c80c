#pragma once

#include "engine/core/math.h"

namespace pixeltale {

// Where the controls under the board stand, in canvas units of the safe area: each control's
// centre measured from the safe area's bottom-left corner (anchorX 0) or bottom-right corner
// (anchorX 1), and its scale. The pens with undo and redo form one row; the hint button stands
// at the row's far end without the pad, and above the pens with it, so that the pad has the
// other corner to itself.
struct PlacedControl {
  float anchorX = 0;
  engine::Vec2 position;
  float scale = 1;
};

struct BottomLayout {
  PlacedControl pad, fill, cross, undo, redo, hint;
};

enum class PadSide { Left = 0, Right = 1 };

// The stored side ("ControlPadPos"), the default side for a value outside 0 and 1.
PadSide PadSideOf(int stored);

// a = screen height / screen width: wide screens get smaller controls.
BottomLayout LayOutBottomControls(bool bPadOn, PadSide side, float aspect);

// The pad's centre parked below the screen, from where it slides in.
float PadParkedY(float aspect);

// Canvas units: the pad's side at scale 1 (three keys across).
inline constexpr float kPadSide = 372;
inline constexpr float kPadKey = 124;

}  // namespace pixeltale
