#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "game/puzzle/ingame.h"

namespace pixeltale {

namespace {

// -100 below the board, 100 above it; a point exactly on the far edge belongs to the last cell.
int AxisIndex(float value, float min, float max, float cellSize, int cells) {
  if (value < min) return -100;
  if (value > max) return 100;
  return std::min(static_cast<int>((value - min) / cellSize), cells - 1);
}

}  // namespace

IndexPair Ingame::GetIndexOnBoard(engine::Vec3 worldPos) const {
  engine::Rect bounds = FillBounds();
  return {AxisIndex(worldPos.x, bounds.x, bounds.XMax(), delTileSize, pixelTileImage->Width()),
          AxisIndex(worldPos.y, bounds.y, bounds.YMax(), delTileSize, pixelTileImage->Height())};
}

}  // namespace pixeltale
