#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/image.h"
#include "game/state/image_info.h"
#include "game/state/insertion_ordered_map.h"

namespace pixeltale {

inline uint32_t PackColor(engine::Color32 c) {
  return (uint32_t(c.r) << 24) | (uint32_t(c.g) << 16) | (uint32_t(c.b) << 8) | c.a;
}
inline engine::Color32 UnpackColor(uint32_t v) {
  return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

// One cell image: the colour where the pattern is transparent, and the pattern blended over the
// colour by the pattern's alpha elsewhere, always opaque where the pattern shows.
engine::Image MakeCellImage(const engine::Image& pattern, engine::Color color, int pixelsPerTile);

// For every distinct colour of the tile's filled pixels (first seen first), one cell image per
// pattern in pattern order.
using ColorTileContainer = InsertionOrderedMap<uint32_t, std::vector<engine::Image>>;
ColorTileContainer BuildColorTileContainer(const engine::Image& tile, const ImageInfo& info,
                                           const std::vector<engine::Image>& patterns, int pixelsPerTile);

std::vector<engine::Image> BuildMonoChromeTiles(const std::vector<engine::Image>& patterns, engine::Color color,
                                                int pixelsPerTile);

// The tile with every empty pixel recoloured with a random colour of the tile's filled pixels,
// so that the picture's outline cannot be read from it.
engine::Image MakeDecoyTile(const engine::Image& tile, const ImageInfo& info, const ColorTileContainer& colors,
                            std::mt19937& random);

}  // namespace pixeltale
