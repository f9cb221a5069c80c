/*
 * Rasterizes each combination of glyph, pixel size and outline radius once and packs the results
 * into atlas pages. Get looks an entry up and on a miss has it rasterized, optionally outlined,
 * placed on a shelf and copied into a page. `pages` and `pageShelves` run in parallel, one index
 * for both. Entries point at their page's Image, which stays put as pages are added because each
 * is held by pointer. Publish then applies the pages written since the last time, so it belongs
 * after the Get calls of a batch.
 */
#include "engine/render/text/glyph_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {
// A transparent border inside each entry keeps bilinear sampling of a scaled glyph from
// picking up its neighbour in the atlas.
constexpr int kPadding = 1;
// Dilate's work per pixel grows with the square of the radius, so this bounds its cost.
constexpr int kMaxOutlineRadius = 8;

// Glyph in the top 32 bits, size in the next 24, radius in the low 8: size 32 with radius 2 fills
// the lower half with 0x2002.
uint64_t GlyphKey(int glyph, int pixelSize, int outlineRadius) {
  return (static_cast<uint64_t>(glyph) << 32) | (static_cast<uint64_t>(pixelSize & 0xFFFFFF) << 8) |
         static_cast<uint64_t>(outlineRadius & 0xFF);
}

// The glyph grown by radius pixels with a round, anti-aliased edge: each pixel takes the
// strongest neighbouring coverage, weighted down over the last pixel of the radius.
GlyphBitmap Dilate(const GlyphBitmap& source, int radius) {
  GlyphBitmap out;
  out.width = source.width + 2 * radius;
  out.height = source.height + 2 * radius;
  // The corner moves out by the radius, so the grown glyph stays centred on the original at the
  // same pen position.
  out.left = source.left - radius;
  out.top = source.top - radius;
  out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
  int reach = radius + 1;
  std::vector<std::pair<int, int>> offsets;
  std::vector<float> weights;
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      // For radius 2, a neighbour at distance 2 counts fully, one at (1, 2) about 0.76, and one at
      // distance 3 not at all.
      float weight = std::clamp(radius + 1.0f - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
      if (weight <= 0) continue;
      offsets.emplace_back(dx, dy);
      weights.push_back(weight);
    }
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      float best = 0;
      for (size_t k = 0; k < offsets.size(); ++k) {
        // Output pixel (radius, radius) lies over source pixel (0, 0); neighbours beyond the
        // source count as empty.
        int sx = x - radius + offsets[k].first, sy = y - radius + offsets[k].second;
        if (sx < 0 || sy < 0 || sx >= source.width || sy >= source.height) continue;
        best = std::max(best, source.coverage[static_cast<size_t>(sy) * source.width + sx] * weights[k]);
      }
      out.coverage[static_cast<size_t>(y) * out.width + x] = static_cast<uint8_t>(best + 0.5f);
    }
  return out;
}
}  // namespace

GlyphCache::GlyphCache(std::shared_ptr<const Font> fontFace, int atlasPageSize)
    : font(std::move(fontFace)), pageSize(std::max(64, atlasPageSize)) {}

int GlyphCache::GlyphIndex(char32_t codepoint) {
  auto found = glyphIndices.find(codepoint);
  if (found != glyphIndices.end()) return found->second;
  int glyph = font->GlyphIndex(codepoint);
  if (glyph == 0 && codepoint > ' ')
    Log::Warning("Font '", font->Name(), "' has no glyph for U+", std::hex, static_cast<uint32_t>(codepoint),
                 " (rerun tools/font/make_font_subset after changing texts)");
  // Missing glyphs are remembered as 0 too, so the warning comes once per code point.
  glyphIndices.emplace(codepoint, glyph);
  return glyph;
}

const CachedGlyph& GlyphCache::Get(int glyph, int pixelSize, int outlineRadius) {
  // Clamped before the key is made, so requests for radius 20 and radius 8 share one entry.
  pixelSize = std::max(1, pixelSize);
  outlineRadius = std::clamp(outlineRadius, 0, kMaxOutlineRadius);
  uint64_t key = GlyphKey(glyph, pixelSize, outlineRadius);
  auto found = glyphs.find(key);
  if (found != glyphs.end()) return found->second;
  // Blank glyphs and those that did not fit are stored as well, and are not rasterized again.
  return glyphs.emplace(key, Rasterize(glyph, pixelSize, outlineRadius)).first->second;
}

int GlyphCache::Kerning(int leftGlyph, int rightGlyph) {
  if (!font->HasKerning()) return 0;
  uint64_t key = (static_cast<uint64_t>(leftGlyph) << 32) | static_cast<uint32_t>(rightGlyph);
  auto found = kerning.find(key);
  return found != kerning.end() ? found->second : kerning.emplace(key, font->Kerning(leftGlyph, rightGlyph)).first->second;
}

CachedGlyph GlyphCache::Rasterize(int glyph, int pixelSize, int outlineRadius) {
  ++rasterized;
  float scale = font->ScaleForSize(static_cast<float>(pixelSize));
  CachedGlyph entry;
  // Set before the early returns, so a space still moves the pen. An outline does not widen it.
  entry.advance = font->Advance(glyph) * scale;
  GlyphBitmap bitmap = font->Rasterize(glyph, scale);
  if (bitmap.width == 0) return entry;
  if (outlineRadius > 0) bitmap = Dilate(bitmap, outlineRadius);

  int width = bitmap.width + 2 * kPadding, height = bitmap.height + 2 * kPadding;
  size_t pageIndex = 0;
  int atX = 0, atY = 0;
  if (!Place(width, height, pageIndex, atX, atY)) {
    Log::Error("Glyph ", glyph, " at ", pixelSize, " px does not fit an atlas page of ", pageSize, " px");
    return entry;
  }
  Image& page = *pages[pageIndex];
  for (int row = 0; row < bitmap.height; ++row) {
    // Bitmaps come top row first; atlas rows count from the bottom.
    int y = atY + kPadding + (bitmap.height - 1 - row);
    const uint8_t* coverage = &bitmap.coverage[static_cast<size_t>(row) * bitmap.width];
    for (int column = 0; column < bitmap.width; ++column)
      if (coverage[column]) page.SetPixel(atX + kPadding + column, y, {255, 255, 255, coverage[column]});
  }
  pageShelves[pageIndex].bDirty = true;

  entry.atlas = &page;
  entry.source = {float(atX), float(atY), float(width), float(height)};
  // `top` counts down from the baseline, while this offset gives the bottom edge counted up. With
  // top -20 and height 25 the glyph reaches 5 below the baseline, and the padding makes it -6.
  entry.offset = {float(bitmap.left - kPadding), float(-(bitmap.top + bitmap.height) - kPadding)};
  entry.size = {float(width), float(height)};
  return entry;
}

bool GlyphCache::Place(int width, int height, size_t& pageIndex, int& x, int& y) {
  // Checked first, so that a fresh page is certain to hold the glyph and none is added in vain.
  if (width > pageSize || height > pageSize) return false;
  for (size_t i = 0; i < pages.size(); ++i)
    if (PlaceOnPage(pageShelves[i], width, height, x, y)) {
      pageIndex = i;
      return true;
    }
  // White even where transparent, so bilinear sampling at a glyph's edge blends alpha only and
  // leaves no dark fringe.
  pages.push_back(std::make_unique<Image>(pageSize, pageSize, Color32{255, 255, 255, 0}));
  pages.back()->filter = FilterMode::Bilinear;
  pageShelves.emplace_back();
  pageIndex = pages.size() - 1;
  return PlaceOnPage(pageShelves.back(), width, height, x, y);
}

// A shelf 20 high takes glyphs 14 to 20 high; one of 13 looks further or opens a shelf of its own
// height. Shelves stack upwards from row 0 and keep the height of their first glyph.
bool GlyphCache::PlaceOnPage(PageSpace& page, int width, int height, int& x, int& y) {
  // Shelves: a glyph joins the first row tall enough without wasting more than a third of it.
  for (Shelf& shelf : page.shelves)
    if (height <= shelf.height && height * 3 >= shelf.height * 2 && shelf.x + width <= pageSize) {
      x = shelf.x;
      y = shelf.y;
      shelf.x += width;
      return true;
    }
  if (page.nextY + height > pageSize) return false;
  page.shelves.push_back({page.nextY, height, width});
  x = 0;
  y = page.nextY;
  page.nextY += height;
  return true;
}

void GlyphCache::Publish() {
  for (size_t i = 0; i < pages.size(); ++i)
    if (pageShelves[i].bDirty) {
      pages[i]->Apply();
      pageShelves[i].bDirty = false;
    }
}

}  // namespace engine
