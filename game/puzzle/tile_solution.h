#pragma once

#include "engine/render/image.h"
#include "game/puzzle/cell_grid.h"
#include "game/state/image_info.h"

namespace pixeltale {

// The solution of a tile: a cell is filled where its pixel is not an empty pixel.
inline CellGrid<bool> SolutionOf(const engine::Image& tile, const ImageInfo& info) {
  CellGrid<bool> solution(tile.Width(), tile.Height(), false);
  for (int x = 0; x < tile.Width(); ++x)
    for (int y = 0; y < tile.Height(); ++y) solution.Set(x, y, !IsEmptyPixel(info, tile.GetPixel(x, y)));
  return solution;
}

}  // namespace pixeltale
