#pragma once

#include <optional>
#include <string>

#include "game/puzzle/cell_grid.h"

namespace pixeltale {

// The preferences key of an unfinished board: the picture key, or "key_tile" for a cut picture.
std::string PlayStateKey(int pictureKey, int tile, bool bTiled);

// One digit per cell, column by column from the bottom cell up: position x * size + y.
std::string EncodePlayState(const CellGrid<int>& codes);
// Null for a string of the wrong length or with anything but the digits 0 to 3.
std::optional<CellGrid<int>> DecodePlayState(const std::string& text, int size);

}  // namespace pixeltale
