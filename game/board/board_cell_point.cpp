/*
 * Finds the cell's centre in world units, then projects it: with cells 2 wide, column 3 is centred
 * 7 from the board's left edge.
 */
#include "game/board/board_cell_point.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/puzzle/ingame.h"

namespace pixeltale {

engine::Vec2 CellCentreOnScreen(const Ingame& ingame, engine::Vec2 cell) {
  engine::Rect bounds = ingame.pixelTileRenderer->WorldBounds();
  float d = ingame.delTileSize;
  return ingame.mainCamera->WorldToScreenPoint({bounds.x + (cell.x + 0.5f) * d, bounds.y + (cell.y + 0.5f) * d});
}

}  // namespace pixeltale
