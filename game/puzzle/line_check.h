#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace pixeltale {

struct LineCheck {
  std::string text;     // the clue label's new text
  bool bComplete = false;  // the line's filled cells are exactly the picture's
};

// Checks one line walked in clue order (rows left to right, columns top to bottom): codes are
// the cells' codes, filled the picture's cells. With bAutoCheck a run whose cells and both
// neighbours agree with the picture is shown in the finished colour; a complete line is shown
// wholly in it. separator joins the numbers: " " for rows, "\n" for columns.
LineCheck CheckLine(const std::vector<int>& codes, const std::vector<bool>& filled, bool bAutoCheck,
                    engine::Color offColor, const char* separator);

}  // namespace pixeltale
