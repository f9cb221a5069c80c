#pragma once

#include "engine/core/math.h"

namespace pixeltale {

class Ingame;

// The screen pixel at the centre of cell (x, y) of the board as it lies now (zoom and pan
// included). Coordinates may be fractional or off the board: (-1, 3) is the centre of the
// place one cell left of the board on row 3, over its clue.
engine::Vec2 CellCentreOnScreen(const Ingame& ingame, engine::Vec2 cell);

}  // namespace pixeltale
