/*
 * Tests how the glyph cache rasterises glyphs into atlas pages and hands out their places. Get
 * returns a glyph's page, source rectangle and metrics, and Publish raises a page's version once
 * new glyphs are on it. The tests read the atlas pixels directly and use small pages to force a
 * second page or a glyph that fits nowhere.
 */
#include "engine/render/text/glyph_cache.h"

#include <gtest/gtest.h>

#include "engine/render/text/font_library.h"
#include "tests/engine/text/shipped_fonts.h"

namespace {

// Adds up alpha over either the outermost ring of pixels or all that lies inside it; in a 10 x 10
// rectangle that is 36 or 64 pixels. The glyph must have an atlas, so this cannot be used on a
// space.
int AlphaInside(const engine::CachedGlyph& glyph, bool bBorderOnly) {
  int total = 0;
  const auto& r = glyph.source;
  for (int y = int(r.y); y < int(r.YMax()); ++y)
    for (int x = int(r.x); x < int(r.XMax()); ++x) {
      bool bBorder = x == int(r.x) || y == int(r.y) || x == int(r.XMax()) - 1 || y == int(r.YMax()) - 1;
      if (bBorder == bBorderOnly) total += glyph.atlas->GetPixel(x, y).a;
    }
  return total;
}

TEST(GlyphCache, PlacesGlyphsWithATransparentBorderAndPublishesThem) {
  engine::GlyphCache cache(text_testing::ShippedFont(engine::FontLibrary::kDefaultFont));
  const auto& glyph = cache.Get(cache.GlyphIndex(U'W'), 32);
  ASSERT_TRUE(glyph.atlas);
  // The total must exceed that of 50 fully opaque pixels. The clear ring checked next keeps
  // filtered sampling at the edge from picking up a neighbour.
  EXPECT_GT(AlphaInside(glyph, false), 255 * 50);
  EXPECT_EQ(AlphaInside(glyph, true), 0);
  EXPECT_EQ(glyph.atlas->GetPixel(int(glyph.source.x) + 5, int(glyph.source.y) + 5).r, 255);
  uint64_t version = glyph.atlas->Version();
  cache.Publish();
  EXPECT_GT(glyph.atlas->Version(), version);
  // Nothing new, nothing published.
  version = glyph.atlas->Version();
  cache.Publish();
  EXPECT_EQ(glyph.atlas->Version(), version);
  // A space takes room on the line but none in the atlas.
  const auto& space = cache.Get(cache.GlyphIndex(U' '), 32);
  EXPECT_EQ(space.atlas, nullptr);
  EXPECT_GT(space.advance, 5);
}

TEST(GlyphCache, AddsPagesAndNeverMovesPlacedGlyphs) {
  engine::GlyphCache cache(text_testing::ShippedFont(engine::FontLibrary::kDefaultFont), 128);
  const auto& first = cache.Get(cache.GlyphIndex(U'가'), 40);
  // The page and rectangle are copied because first is a reference: were the cache to change that
  // entry, the comparison further down would only compare it with itself.
  const engine::Image* firstPage = first.atlas;
  engine::Rect firstSource = first.source;
  int firstInk = AlphaInside(first, false);
  // A 128-pixel page has room for roughly nine glyphs of 40 x 40, so 40 more need several pages.
  for (char32_t c = U'각'; c < U'각' + 40; ++c) cache.Get(cache.GlyphIndex(c), 40);
  EXPECT_GT(cache.PageCount(), 1u);
  const auto& again = cache.Get(cache.GlyphIndex(U'가'), 40);
  EXPECT_EQ(again.atlas, firstPage);
  EXPECT_EQ(again.source, firstSource);
  EXPECT_EQ(AlphaInside(again, false), firstInk);
  // Placed glyphs never overlap, on any page.
  std::vector<engine::CachedGlyph> placed;
  // The range holds 41 consecutive syllables. Each needs a glyph of its own, since two that shared
  // one would share its rectangle and count as an overlap.
  for (char32_t c = U'가'; c < U'각' + 40; ++c) placed.push_back(cache.Get(cache.GlyphIndex(c), 40));
  for (size_t i = 0; i < placed.size(); ++i)
    for (size_t j = i + 1; j < placed.size(); ++j)
      EXPECT_FALSE(placed[i].atlas == placed[j].atlas && placed[i].source.Overlaps(placed[j].source)) << i << "," << j;
}

// The advance is still reported, so the text after such a glyph keeps its place.
TEST(GlyphCache, AGlyphLargerThanAPageDrawsNothingInsteadOfFailing) {
  engine::GlyphCache cache(text_testing::ShippedFont(engine::FontLibrary::kDefaultFont), 64);
  const auto& huge = cache.Get(cache.GlyphIndex(U'M'), 200);
  EXPECT_EQ(huge.atlas, nullptr);
  EXPECT_GT(huge.advance, 100);
}

TEST(GlyphCache, OutlinesAreTheGlyphGrownByTheRadius) {
  engine::GlyphCache cache(text_testing::ShippedFont(engine::FontLibrary::kDefaultFont));
  int glyph = cache.GlyphIndex(U'o');
  const auto plain = cache.Get(glyph, 32);
  const auto outline = cache.Get(glyph, 32, 3);
  // A radius of 3 adds 3 pixels on each side, hence 6 in width, and moves the lower edge down by
  // 3, so the outline stays centred on the glyph.
  EXPECT_EQ(outline.size.x, plain.size.x + 6);
  EXPECT_EQ(outline.offset.y, plain.offset.y - 3);
  EXPECT_GT(AlphaInside(outline, false), AlphaInside(plain, false) * 3 / 2);
  // The hole of the "o" closes less than the ring grows: the centre stays clear at a small radius.
  const auto thin = cache.Get(glyph, 32, 1);
  auto centre = [](const engine::CachedGlyph& g) {
    return g.atlas->GetPixel(int(g.source.Center().x), int(g.source.Center().y)).a;
  };
  EXPECT_EQ(centre(plain), 0);
  EXPECT_EQ(centre(thin), 0);
}

}  // namespace
