#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/state/image_info.h"

namespace pixeltale {

// The catalogue document without its pixels: what each atlas holds and where.
struct CatalogueAtlas {
  std::string imgPath;
  int blankAlphaValue = 0;
  engine::Color32 blankColorValue{255, 255, 255, 255};
  std::string atlasCode;
  std::vector<std::pair<int, ImageInfo>> pictures;  // key -> record without its sprite, document order
};

// The largest tile side the puzzle board lays out with legible clues on a small phone.
inline constexpr int kMaxTileSide = 30;

// Parses the document; empty on malformed XML (with a log line). Records that lack a required
// attribute, or whose tile side is outside 1 to kMaxTileSide or larger than the picture, are
// skipped with a log line so one bad entry cannot take the rest down.
std::vector<CatalogueAtlas> ParseCatalogueDocument(const std::string& xmlText);

// "0xFFFFFF" or "FFFFFF" -> opaque colour.
std::optional<engine::Color32> ParseBlankColor(const std::string& text);

// Whether the record's rectangle (y counted from the atlas's top) lies wholly inside the atlas.
bool LiesWithinAtlas(const ImageInfo& record, int atlasWidth, int atlasHeight);

// Cuts a picture out of its atlas (y of the record counted from the atlas's top); null when the
// picture does not lie within the atlas.
std::shared_ptr<engine::Image> CutPicture(const engine::Image& atlas, const ImageInfo& record);

}  // namespace pixeltale
