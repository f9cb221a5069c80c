/*
 * Checks block copies, filtered sampling and PNG coding of images whose row 0 is at the bottom.
 * Pixel writes and copies gather into a changed region, which Apply publishes by raising the
 * version; the tests use version and region to see exactly what a copy touched. The PNG tests
 * decode with the image class and also with stb_image directly, to check the row order in the file
 * itself.
 */
#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <limits>
#include <string>

#include "engine/core/file_io.h"
#include "engine/render/image.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/support/headless_app.h"

namespace {

using engine::Color32;
using engine::Image;
using engine::RectInt;
using namespace render_testing;

TEST(ImageTest, CopyBlockClipsToBothImagesAndApplyPublishesOnlyTheChange) {
  Image source(4, 4, kRed);
  source.SetPixel(0, 0, kBlue);
  Image target(10, 10, kBlack);
  uint64_t created = target.Version();
  EXPECT_EQ(target.AppliedRegion(), (RectInt{0, 0, 10, 10}));

  // Hangs 2 pixels off the source's left and bottom, and 1 off the target's right.
  target.CopyBlock(source, -2, -2, 6, 6, 5, 5);
  // Clipping 2 off the source's left and bottom shifts the landing corner by the same 2, from 5 to
  // 7, so the blue source pixel (0, 0) lands here.
  EXPECT_EQ(target.GetPixel(7, 7), kBlue);
  EXPECT_EQ(target.GetPixel(9, 9), kRed);
  EXPECT_EQ(target.GetPixel(6, 6), kBlack) << "the part outside the source copies nothing";
  target.SetPixel(1, 2, kGreen);
  target.Apply();
  EXPECT_EQ(target.Version(), created + 1);
  // The smallest box around the pixel (1, 2) and the block from 7 to 9: x 1 to 9 is 9 wide, y 2 to
  // 9 is 8 high.
  EXPECT_EQ(target.AppliedRegion(), (RectInt{1, 2, 9, 8}));

  target.Apply();
  EXPECT_EQ(target.Version(), created + 1) << "nothing new, nothing published";
  target.CopyBlock(source, 0, 0, 4, 4, 20, 20);
  target.Apply();
  EXPECT_EQ(target.Version(), created + 1) << "a copy that lands outside changes nothing";
}

// Corners and sizes near the int limits clip like any other block, without overflowing.
TEST(ImageTest, CopyBlockNearTheIntLimits) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  struct Case {
    int srcX, srcY, w, h, dstX, dstY;
    RectInt changed;  // width 0: nothing copied
  };
  // The first case starts at source x 1, so 3 of 4 columns remain despite the huge width. The
  // seventh ends exactly at column 0, since kMin + 1 + kMax = 0, and copies nothing. In the
  // eighth, clipping 2 off the source would push the target x past the int limit, so the sum needs
  // a wider type or an earlier check.
  const Case cases[] = {
      {1, 0, kMax, 1, 0, 0, {0, 0, 3, 1}},
      {0, 1, 1, kMax, 0, 0, {0, 0, 1, 3}},
      {0, 0, 4, 4, kMax - 1, 0, {}},
      {kMax - 1, 0, 4, 4, 0, 0, {}},
      {kMin, kMin, kMax, kMax, 0, 0, {}},
      {0, 0, 4, 4, kMin, kMin, {}},
      {kMin + 1, 0, kMax, 4, 5, 0, {}},
      {-2, 0, 4, 1, kMax, 0, {}},
      {0, 0, -5, 4, 0, 0, {}},
  };
  for (const Case& c : cases) {
    // Fresh images for each case, so the applied region holds nothing from an earlier copy.
    Image source(4, 4, kRed);
    Image target(10, 10, kBlack);
    // Settles the version first, so a later rise can only come from the copy.
    target.Apply();
    uint64_t before = target.Version();
    target.CopyBlock(source, c.srcX, c.srcY, c.w, c.h, c.dstX, c.dstY);
    target.Apply();
    std::string label = "copy " + std::to_string(c.w) + "x" + std::to_string(c.h) + " from " + std::to_string(c.srcX) +
                        "," + std::to_string(c.srcY) + " to " + std::to_string(c.dstX) + "," + std::to_string(c.dstY);
    if (c.changed.width == 0) {
      EXPECT_EQ(target.Version(), before) << label;
      continue;
    }
    EXPECT_EQ(target.AppliedRegion(), c.changed) << label;
    EXPECT_EQ(target.GetPixel(c.changed.x, c.changed.y), kRed) << label;
  }
}

TEST(ImageTest, CopyBlockWithinOneImageHandlesOverlap) {
  Image strip(1, 4);
  for (int y = 0; y < 4; ++y) strip.SetPixel(0, y, {static_cast<uint8_t>(y), 0, 0, 255});
  // Rows 0 to 2 move up by one. A plain bottom-up copy would overwrite row 1 before reading it and
  // smear row 0 over the whole strip.
  strip.CopyBlock(strip, 0, 0, 1, 3, 0, 1);
  for (int y = 1; y < 4; ++y) EXPECT_EQ(strip.GetPixel(0, y).r, y - 1);
  EXPECT_EQ(strip.GetPixel(0, -1), Color32{}) << "outside reads transparent";
}

TEST(ImageTest, SamplingByFilter) {
  Image image(2, 1, {0, 0, 0, 255});
  image.SetPixel(1, 0, {255, 255, 255, 255});
  struct Case {
    engine::FilterMode filter;
    float u;
    float expected;
  };
  // With two pixels the centres lie at u 0.25 and 0.75. Bilinear at 0.625 gives (0.625 - 0.25) /
  // 0.5 = 0.75, and past the last centre it holds the edge colour. Point sampling switches at 0.5,
  // the border between the pixels.
  for (Case c : {Case{engine::FilterMode::Point, 0.49f, 0}, Case{engine::FilterMode::Point, 0.5f, 1},
                 Case{engine::FilterMode::Bilinear, 0.25f, 0}, Case{engine::FilterMode::Bilinear, 0.5f, 0.5f},
                 Case{engine::FilterMode::Bilinear, 0.625f, 0.75f}, Case{engine::FilterMode::Bilinear, 1.0f, 1}}) {
    image.filter = c.filter;
    EXPECT_NEAR(image.Sample(c.u, 0.5f).r, c.expected, 1e-3f) << "u " << c.u;
  }
}

TEST(ImageTest, PngRoundTripKeepsPixelsAndPutsTheBottomRowLastInTheFile) {
  Image image(3, 2, {10, 20, 30, 40});
  image.SetPixel(0, 0, kRed);  // bottom-left
  image.SetPixel(2, 1, kBlue);  // top-right
  std::string png = image.EncodePng();
  ASSERT_FALSE(png.empty());

  auto decoded = Image::DecodePng(png);
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->Width(), 3);
  ASSERT_EQ(decoded->Height(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(decoded->GetPixel(x, y), image.GetPixel(x, y));

  // Other programs read PNG rows top first: the file's first pixel is our top-left one.
  int w = 0, h = 0, n = 0;
  stbi_uc* raw = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &w, &h, &n, 4);
  ASSERT_NE(raw, nullptr);
  // Row 0 of the file, third pixel, third of four channels.
  EXPECT_EQ(raw[2 * 4 + 2], 255) << "top-right is blue";
  // Row 1 of the file starts after 3 pixels, and red is its first channel.
  EXPECT_EQ(raw[(1 * 3 + 0) * 4], 255) << "bottom-left is red";
  // stb_image allocated the buffer, so it must be released through its own call.
  stbi_image_free(raw);

  testing_support::TempDir dir;
  std::string path = dir.Path() + "/round.png";
  ASSERT_TRUE(image.SavePng(path));
  EXPECT_FALSE(Image().SavePng(path)) << "an empty image is not written over the file";
  // The file still decodes, so the refused save left the earlier picture in place.
  EXPECT_TRUE(Image::DecodePng(engine::ReadWholeFile(path).value_or("")));
}

TEST(ImageTest, UndecodableBytesGiveNoImage) {
  EXPECT_FALSE(Image::DecodePng(""));
  // Starts with the proper PNG signature, so the decoder must fail on what follows it.
  EXPECT_FALSE(Image::DecodePng("\x89PNG\r\n\x1a\n broken"));
  std::string truncated = Image(4, 4, kRed).EncodePng();
  // Half of a valid file: a good header alone must not yield a partly filled image.
  EXPECT_FALSE(Image::DecodePng(truncated.substr(0, truncated.size() / 2)));
}

}  // namespace
