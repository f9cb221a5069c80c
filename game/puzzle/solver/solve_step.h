#pragma once

namespace pixeltale {

// One planned demonstration step: fill or cross the cells start..end of one row or column.
struct SolveStep {
  float interval = 0.0f;  // seconds to wait before playing the step
  bool bFill = false;
  bool bRow = false;
  int index = 0;  // row y or column x
  int start = 0;  // x along a row, y (from the bottom) along a column
  int end = 0;

  bool operator==(const SolveStep&) const = default;
};

}  // namespace pixeltale
