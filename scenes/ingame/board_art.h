#pragma once

#include <vector>

#include "engine/render/image.h"

namespace pixeltale::art {

// Overlay patterns for filled cells: transparent where the cell shows its plain colour, light
// or dark with some alpha where the pattern shades it.
std::vector<engine::Image> CellPatterns(int side);

}  // namespace pixeltale::art
