/*
 * Looks up a picture's texts by language, tells blank pixels from drawn ones, and cuts single
 * tiles at the place TileOrigin computes.
 */
#include "game/state/image_info.h"

namespace pixeltale {

engine::Vec2 ImageInfo::TileOrigin(int tile) const {
  // At least 1, so a record whose grid was not filled in does not divide by zero.
  int across = std::max(TilesAcross(), 1);
  // Tile rows run downwards while pixel rows run upwards: with height 30, size 10 and 3 tiles
  // across, tile 4 starts at (10, 10).
  return {static_cast<float>(size * (tile % across)), static_cast<float>(height - size * (tile / across + 1))};
}

std::string ImageInfo::Title(int language) const {
  auto it = name.find(language);
  return it == name.end() ? std::string() : it->second;
}

std::string ImageInfo::Story(int language) const {
  auto it = contents.find(language);
  return it == contents.end() ? std::string() : it->second;
}

bool IsEmptyPixel(engine::Color32 pixel, int blankAlphaValue, engine::Color32 blankColorValue) {
  engine::Color p = pixel.ToColor();
  engine::Color b = blankColorValue.ToColor();
  if (p.a == static_cast<float>(blankAlphaValue)) return true;
  float dr = p.r - b.r, dg = p.g - b.g, db = p.b - b.b, da = p.a - b.a;
  // Squared distance over all four channels, alpha included, with a small tolerance for float
  // rounding.
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

engine::Image CutTile(const ImageInfo& info, int tile) {
  engine::Image out(info.size, info.size);
  engine::Vec2 origin = info.TileOrigin(tile);
  if (info.sprite)
    out.CopyBlock(*info.sprite, static_cast<int>(origin.x), static_cast<int>(origin.y), info.size, info.size, 0, 0);
  out.Apply();
  return out;
}

}  // namespace pixeltale
