#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/render/text/font.h"

namespace engine {

// One glyph rasterised at one pixel size, placed in an atlas page.
struct CachedGlyph {
  const Image* atlas = nullptr;  // null when the glyph draws nothing (a space)
  Rect source;                   // atlas pixels, bottom-left origin
  // Bottom-left corner of the quad relative to the pen on the baseline, y up, in pixels.
  Vec2 offset;
  Vec2 size;
  float advance = 0;  // pixels at this size
};

// Rasterises glyphs of one font on demand into atlas pages (RGBA images: white, alpha is the
// coverage). Grow-only: a glyph, once placed, keeps its page and rectangle for the cache's
// lifetime and a full page is followed by a new one. Laid-out text may therefore hold atlas
// pointers and rectangles as long as the cache lives; the set of glyphs a game shows is bounded
// by its texts and a handful of sizes, so the pages stay few.
class GlyphCache {
 public:
  explicit GlyphCache(std::shared_ptr<const Font> font, int pageSize = 1024);

  const Font& GetFont() const { return *font; }
  // Glyph index of a codepoint, remembered after the first look-up.
  int GlyphIndex(char32_t codepoint);
  // The glyph at pixelSize; outlineRadius > 0 gives the glyph dilated by that many pixels, the
  // shape drawn under a glyph as its outline.
  const CachedGlyph& Get(int glyph, int pixelSize, int outlineRadius = 0);
  // Kerning between two glyphs in font units (0 when the font has none), remembered per pair.
  int Kerning(int leftGlyph, int rightGlyph);

  // Makes glyphs placed since the last call visible to backends (Image::Apply on the pages).
  void Publish();

  size_t PageCount() const { return pages.size(); }
  const Image& Page(size_t index) const { return *pages[index]; }
  size_t GlyphCount() const { return glyphs.size(); }
  // How many glyphs have been rasterised so far; a repeated layout must not raise it.
  size_t RasterizeCount() const { return rasterized; }

 private:
  struct Shelf {
    int y = 0, height = 0, x = 0;
  };
  struct PageSpace {
    std::vector<Shelf> shelves;
    int nextY = 0;
    bool bDirty = false;
  };

  CachedGlyph Rasterize(int glyph, int pixelSize, int outlineRadius);
  bool Place(int width, int height, size_t& pageIndex, int& x, int& y);
  bool PlaceOnPage(PageSpace& page, int width, int height, int& x, int& y);

  std::shared_ptr<const Font> font;
  int pageSize;
  std::vector<std::unique_ptr<Image>> pages;  // owned separately so their addresses never move
  std::vector<PageSpace> pageShelves;
  std::unordered_map<uint64_t, CachedGlyph> glyphs;
  std::unordered_map<char32_t, int> glyphIndices;
  std::unordered_map<uint64_t, int> kerning;  // font units
  size_t rasterized = 0;
};

}  // namespace engine
