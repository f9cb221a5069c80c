/*
 * Prepares the pixel images that board cells are drawn from. The tile's filled pixels yield a
 * table from packed colour to one image per pattern, and that table's keys then supply the decoy's
 * random colours, so the table has to be built first. Monochrome cells go through the same
 * blending with one fixed colour.
 */
#include "game/puzzle/cell_images.h"

#include <algorithm>

namespace pixeltale {

engine::Image MakeCellImage(const engine::Image& pattern, engine::Color color, int pixelsPerTile) {
  engine::Image cell(pixelsPerTile, pixelsPerTile);
  for (int l = 0; l < pixelsPerTile; ++l)
    for (int k = 0; k < pixelsPerTile; ++k) {
      // The pattern repeats when it is smaller than the cell: with width 4, k = 9 reads column 1.
      // The max keeps the divisor above zero.
      engine::Color p = pattern.GetPixel(k % std::max(pattern.Width(), 1), l % std::max(pattern.Height(), 1)).ToColor();
      if (p.a == 0) {
        cell.SetPixel(k, l, engine::Color32::From(color));
        continue;
      }
      float a = std::clamp(p.a, 0.0f, 1.0f);
      // Linear blend per channel: a colour value of 0.2 under a pattern value of 1.0 at alpha 0.5
      // gives 0.6.
      engine::Color mixed{color.r + (p.r - color.r) * a, color.g + (p.g - color.g) * a, color.b + (p.b - color.b) * a, 1};
      cell.SetPixel(k, l, engine::Color32::From(mixed));
    }
  cell.Apply();
  return cell;
}

ColorTileContainer BuildColorTileContainer(const engine::Image& tile, const ImageInfo& info,
                                           const std::vector<engine::Image>& patterns, int pixelsPerTile) {
  ColorTileContainer container;
  for (int y = 0; y < tile.Height(); ++y)
    for (int x = 0; x < tile.Width(); ++x) {
      engine::Color32 pixel = tile.GetPixel(x, y);
      // A colour's images are built once, however many pixels share it.
      if (IsEmptyPixel(info, pixel) || container.Contains(PackColor(pixel))) continue;
      std::vector<engine::Image> cells;
      for (const auto& pattern : patterns) cells.push_back(MakeCellImage(pattern, pixel.ToColor(), pixelsPerTile));
      container.Add(PackColor(pixel), std::move(cells));
    }
  return container;
}

std::vector<engine::Image> BuildMonoChromeTiles(const std::vector<engine::Image>& patterns, engine::Color color,
                                                int pixelsPerTile) {
  std::vector<engine::Image> cells;
  for (const auto& pattern : patterns) cells.push_back(MakeCellImage(pattern, color, pixelsPerTile));
  return cells;
}

engine::Image MakeDecoyTile(const engine::Image& tile, const ImageInfo& info, const ColorTileContainer& colors,
                            std::mt19937& random) {
  engine::Image decoy = tile;
  std::vector<uint32_t> keys;
  for (const auto& [key, cells] : colors) keys.push_back(key);
  // With no colour to draw from, keys.size() - 1 below would wrap around.
  if (keys.empty()) return decoy;
  std::uniform_int_distribution<size_t> pick(0, keys.size() - 1);
  for (int y = 0; y < decoy.Height(); ++y)
    for (int x = 0; x < decoy.Width(); ++x)
      if (IsEmptyPixel(info, decoy.GetPixel(x, y))) decoy.SetPixel(x, y, UnpackColor(keys[pick(random)]));
  decoy.Apply();
  return decoy;
}

}  // namespace pixeltale
