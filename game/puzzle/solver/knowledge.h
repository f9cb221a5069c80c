#pragma once

#include <cstdint>

#include "game/puzzle/cell_grid.h"

namespace pixeltale {

// What the solver knows about one cell; the codes are bit sets so that a candidate cell fits when
// (known & candidate) != 0.
enum Knowledge : std::uint8_t {
  KnownFilled = 1,
  KnownEmpty = 2,
  Undecided = 3,
};

using KnowledgeGrid = CellGrid<std::uint8_t>;

}  // namespace pixeltale
