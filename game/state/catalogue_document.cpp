/*
 * Turns the catalogue XML into atlas records, and later cuts each picture's pixels out of its
 * decoded atlas. ParseCatalogueDocument walks the img_atlas elements and hands their child
 * elements to ReadPicture, which checks the numbers and copies the atlas's blank values into the
 * record. Parsing opens no image, so whether a rectangle fits its atlas is tested only when
 * CutPicture calls LiesWithinAtlas. A bad picture is dropped by itself with a warning, while a
 * document that fails to parse or has no data element gives an empty list.
 */
#include "game/state/catalogue_document.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/core/log.h"
#include "game/state/language.h"

namespace pixeltale {

namespace {

// The whole text must be consumed, so "12px", " 12", "+12", an empty value and a number beyond int
// all count as absent.
std::optional<int> ReadInt(const pugi::xml_node& node, const char* attribute) {
  pugi::xml_attribute a = node.attribute(attribute);
  if (!a) return std::nullopt;
  std::string text = a.value();
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// key is set before the tile side is checked, so it means something only when a record is
// returned.
std::optional<ImageInfo> ReadPicture(const pugi::xml_node& node, const CatalogueAtlas& atlas, int& key) {
  auto k = ReadInt(node, "key");
  auto w = ReadInt(node, "w");
  auto h = ReadInt(node, "h");
  auto x = ReadInt(node, "x");
  auto y = ReadInt(node, "y");
  if (!k || !w || !h || !x || !y || *k <= 0 || *w <= 0 || *h <= 0 || *x < 0 || *y < 0) {
    engine::Log::Warning("catalogue: skipping a picture in ", atlas.imgPath,
                         " without a positive key, w and h and a non-negative x and y");
    return std::nullopt;
  }
  key = *k;
  ImageInfo info;
  info.blankAlphaValue = atlas.blankAlphaValue;
  info.blankColorValue = atlas.blankColorValue;
  info.width = *w;
  info.height = *h;
  info.x = *x;
  info.y = *y;
  for (const auto& language : kLanguages)
    info.name[language.code] = node.attribute((std::string("name_") + language.suffix).c_str()).value();
  // area_size wins over size, and an unreadable one falls through to the next choice. With
  // neither, the shorter side is used: a 15x10 picture becomes one tile of side 10.
  if (auto areaSize = ReadInt(node, "area_size"))
    info.size = *areaSize;
  else if (auto size = ReadInt(node, "size"))
    info.size = *size;
  else
    info.size = *h < *w ? *h : *w;
  // Must come before the divisions below, which a size of 0 would break. The fallback side is
  // checked too: a 40x40 picture without a size attribute gets side 40 and is skipped.
  if (info.size <= 0 || info.size > kMaxTileSide || info.size > std::min(info.width, info.height)) {
    engine::Log::Warning("catalogue: picture ", key, " (", info.width, "x", info.height, ") has tile side ", info.size,
                         "; a tile is 1 to ", kMaxTileSide, " cells and fits the picture; skipped");
    return std::nullopt;
  }
  // Integer division drops partial tiles: 45x30 with side 20 gives 2 by 1, and the last 5 columns
  // and bottom 10 rows belong to no tile.
  info.gridByCellCount = {static_cast<float>(info.width / info.size), static_cast<float>(info.height / info.size)};
  // With no child node contents stays empty; otherwise every language gets an entry, blank where
  // its element is missing.
  if (node.first_child()) {
    for (const auto& language : kLanguages)
      info.contents[language.code] = node.child((std::string("contents_") + language.suffix).c_str()).text().get();
  }
  return info;
}

}  // namespace

// Drops "0x" wherever it occurs, then reads the first six characters as three hex pairs:
// "0xFF8000" gives 255, 128, 0. Anything after the sixth is ignored.
std::optional<engine::Color32> ParseBlankColor(const std::string& text) {
  std::string hex;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "0x") == 0) {
      // Together with the loop's own increment this passes both characters of "0x".
      ++i;
      continue;
    }
    hex += text[i];
  }
  if (hex.size() < 6) return std::nullopt;
  uint8_t channel[3];
  for (int c = 0; c < 3; ++c) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(hex.data() + 2 * c, hex.data() + 2 * c + 2, value, 16);
    // Both characters must be hex digits; a pair such as "F " stops after one and rejects the
    // colour.
    if (error != std::errc() || end != hex.data() + 2 * c + 2) return std::nullopt;
    channel[c] = static_cast<uint8_t>(value);
  }
  return engine::Color32{channel[0], channel[1], channel[2], 255};
}

std::vector<CatalogueAtlas> ParseCatalogueDocument(const std::string& xmlText) {
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(xmlText.data(), xmlText.size());
  if (!parsed) {
    engine::Log::Warning("catalogue document is not well-formed XML: ", parsed.description(), " at offset ",
                         parsed.offset);
    return {};
  }
  pugi::xml_node data = doc.child("data");
  if (!data) {
    engine::Log::Warning("catalogue document has no data element");
    return {};
  }
  std::vector<CatalogueAtlas> atlases;
  for (pugi::xml_node atlasNode : data.children("img_atlas")) {
    CatalogueAtlas atlas;
    atlas.imgPath = atlasNode.attribute("imgPath").value();
    // A missing or malformed value becomes 0 without a warning.
    atlas.blankAlphaValue = ReadInt(atlasNode, "blankAlphaValue").value_or(0);
    auto blank = ParseBlankColor(atlasNode.attribute("blankColorValue").value());
    if (!blank) engine::Log::Warning("catalogue: atlas ", atlas.imgPath, " has no valid blankColorValue; using white");
    atlas.blankColorValue = blank.value_or(engine::Color32{255, 255, 255, 255});
    atlas.atlasCode = atlasNode.attribute("atlasCode").value();
    for (pugi::xml_node pictureNode : atlasNode.children()) {
      // Every child element is taken as a picture whatever its tag; text nodes are passed over.
      if (pictureNode.type() != pugi::node_element) continue;
      int key = 0;
      if (auto info = ReadPicture(pictureNode, atlas, key)) atlas.pictures.emplace_back(key, std::move(*info));
    }
    atlases.push_back(std::move(atlas));
  }
  return atlases;
}

// Touching the far edge still counts as inside: x 90 with width 10 fits an atlas 100 wide.
bool LiesWithinAtlas(const ImageInfo& record, int atlasWidth, int atlasHeight) {
  // In 64 bits: the record's numbers come from the document and may lie near the int limits.
  return record.x >= 0 && record.y >= 0 && record.width > 0 && record.height > 0 &&
         static_cast<int64_t>(record.x) + record.width <= atlasWidth &&
         static_cast<int64_t>(record.y) + record.height <= atlasHeight;
}

std::shared_ptr<engine::Image> CutPicture(const engine::Image& atlas, const ImageInfo& record) {
  if (!LiesWithinAtlas(record, atlas.Width(), atlas.Height())) return nullptr;
  auto picture = std::make_shared<engine::Image>(record.width, record.height);
  picture->filter = engine::FilterMode::Point;
  // The record counts y from the top, but the copy wants the block's lower edge counted from the
  // bottom: in an atlas 100 high, y 10 with height 20 starts at row 70.
  picture->CopyBlock(atlas, record.x, atlas.Height() - record.y - record.height, record.width, record.height, 0, 0);
  picture->Apply();
  return picture;
}

}  // namespace pixeltale
