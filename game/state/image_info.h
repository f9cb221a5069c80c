#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace pixeltale {

// One catalogue picture, as read from the catalogue document; never changed afterwards.
struct ImageInfo {
  std::shared_ptr<const engine::Image> sprite;  // width x height, nearest sampling, pivot at the centre
  int width = 0;
  int height = 0;
  int x = 0;  // left edge in the atlas
  int y = 0;  // top edge in the atlas, counted from the atlas's top
  std::map<int, std::string> name;      // language code -> title
  int size = 0;                         // tile side in cells
  std::map<int, std::string> contents;  // language code -> story text; empty when none
  int blankAlphaValue = 0;
  engine::Color32 blankColorValue{255, 255, 255, 255};
  engine::Vec2 gridByCellCount;  // tiles across and down

  int TilesAcross() const { return static_cast<int>(gridByCellCount.x); }
  int TileCount() const { return static_cast<int>(gridByCellCount.x) * static_cast<int>(gridByCellCount.y); }
  // Lower-left pixel of tile t: tiles are counted row by row from the top-left.
  engine::Vec2 TileOrigin(int tile) const;
  // The text for a language, or empty when the record has none in it.
  std::string Title(int language) const;
  std::string Story(int language) const;
};

// The empty-pixel rule: alpha equal to the blank alpha, or the colour equal to the blank colour.
bool IsEmptyPixel(engine::Color32 pixel, int blankAlphaValue, engine::Color32 blankColorValue);
inline bool IsEmptyPixel(const ImageInfo& info, engine::Color32 pixel) {
  return IsEmptyPixel(pixel, info.blankAlphaValue, info.blankColorValue);
}

// The size x size tile t of the picture, as its own image.
engine::Image CutTile(const ImageInfo& info, int tile);

}  // namespace pixeltale
