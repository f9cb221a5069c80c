/*
 * Checks that the rasterizer's shortcuts leave the picture byte for byte the same. RowBands is
 * first tested alone for handing out each row once. The other tests draw one scene in two ways,
 * with one thread against four and in one pass against many small ones, and compare the two
 * screens with memcmp. No expected picture is stored, so a fault common to both ways goes
 * unnoticed here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/render/row_bands.h"
#include "engine/render/software_rasterizer.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using engine::DrawCommand;
using engine::Image;

TEST(RowBandsTest, EveryRowRunsExactlyOnceWhateverTheSplit) {
  engine::RowBands bands(4);
  // Fewer rows than the 4 bands, exactly as many, one more, and far more: the splits where a row
  // could be lost or handed out twice.
  for (int rows : {1, 3, 4, 5, 1000}) {
    // Plain ints are enough because bands that share no row never write the same element. After 50
    // runs a row skipped once shows 49, and one handed out twice shows 51.
    std::vector<int> hits(static_cast<size_t>(rows), 0);
    for (int run = 0; run < 50; ++run)
      bands.Run(0, rows, [&](int begin, int end) {
        for (int r = begin; r < end; ++r) ++hits[static_cast<size_t>(r)];
      });
    for (int r = 0; r < rows; ++r) ASSERT_EQ(hits[static_cast<size_t>(r)], 50) << rows << " rows, row " << r;
  }
}

// Large, rotated, translucent, tinted, clipped, both filters: what gets shared out to threads.
void DrawScene(engine::SoftwareRasterizer& rasterizer) {
  // Alpha rises from 0 to (63 + 63) * 2 = 252 across the diagonal, so the casts to uint8_t never
  // wrap and nearly every texel has to be blended.
  static Image texture = [] {
    Image image(64, 64);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        image.SetPixel(x, y, {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), 90, static_cast<uint8_t>((x + y) * 2)});
    return image;
  }();
  rasterizer.BeginTarget(nullptr, 640, 480);
  rasterizer.Clear(engine::Color(0.1f, 0.2f, 0.3f, 1));
  for (int i = 0; i < 12; ++i) {
    texture.filter = i % 2 ? engine::FilterMode::Bilinear : engine::FilterMode::Point;
    // Centres run from x = 100 to 540 with a half side of 150, so the first quad starts at x = -50
    // and the last passes x = 640: both screen edges cut something.
    float angle = i * 0.5f, cx = 100.0f + i * 40, cy = 240, half = 150;
    // ay is ax turned by a quarter, which keeps each quad a square of side 300 at every angle.
    engine::Vec2 ax{std::cos(angle) * half, std::sin(angle) * half}, ay{-ax.y, ax.x};
    DrawCommand command;
    // Quads 4 and 9 have no image and are filled with the tint alone.
    command.image = i % 5 == 4 ? nullptr : &texture;
    command.source = {0, 0, 64, 64};
    engine::Vec2 c{cx, cy};
    command.corners[0] = c - ax - ay;
    command.corners[1] = c + ax - ay;
    command.corners[2] = c + ax + ay;
    command.corners[3] = c - ax + ay;
    command.tint = engine::Color(1, 0.9f, 0.8f, i % 3 ? 1.0f : 0.6f);
    // Quads 0, 4 and 8 are clipped to x 50..550 and y 60..360. Number 4 is also one without an
    // image, so clipping is tried on both kinds.
    command.bClip = i % 4 == 0;
    command.clip = {50, 60, 500, 300};
    rasterizer.Draw(command);
  }
  rasterizer.EndTarget();
}

TEST(SoftwareRasterizerTest, SharingRowsAmongThreadsChangesNoPixel) {
  engine::SoftwareRasterizer single(1), shared(4);
  DrawScene(single);
  DrawScene(shared);
  const Image& a = single.Screen();
  const Image& b = shared.Screen();
  // The sizes must agree first, as memcmp reads as many bytes from b as a has.
  ASSERT_EQ(a.Width(), b.Width());
  ASSERT_EQ(a.Height(), b.Height());
  EXPECT_EQ(std::memcmp(a.Pixels(), b.Pixels(), static_cast<size_t>(a.Width()) * a.Height() * 4), 0);
}

// Behind a large opaque rectangle: a clear, a one-texel-wide gradient and a solid quad, whose covered
// middles are left out when they are drawn together, and a rounded strip stretched upright, drawn by
// its rows' runs of equal texels. Drawn in one go, or a band of a few rows at a time, each in a
// target pass of its own (where nothing later is known, and too few pixels to look for runs), the
// pixels agree.
TEST(SoftwareRasterizerTest, LeavingOutCoveredPixelsAndDrawingRunsAsOneChangeNoPixel) {
  Image gradient(1, 32), strip(20, 64), opaque(1, 1, {40, 60, 90, 255});
  gradient.filter = strip.filter = engine::FilterMode::Bilinear;
  for (int y = 0; y < 32; ++y) gradient.SetPixel(0, y, {static_cast<uint8_t>(y * 8), 100, 200, 255});
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 20; ++x) {
      // The frame is one texel wide at the sides and three at top and bottom. Rows 3..60 are
      // therefore identical, each with 18 equal texels (x 1..18) between its two edge texels.
      const bool bEdge = x == 0 || x == 19 || y < 3 || y > 60;
      strip.SetPixel(x, y, {255, static_cast<uint8_t>(bEdge ? 120 : 250), 255, static_cast<uint8_t>(bEdge ? 90 : 255)});
    }
  auto upright = [](const Image* image, engine::Rect at, engine::Color tint) {
    DrawCommand command;
    command.image = image;
    if (image) command.source = {0, 0, static_cast<float>(image->Width()), static_cast<float>(image->Height())};
    command.corners[0] = {at.x, at.y};
    command.corners[1] = {at.XMax(), at.y};
    command.corners[2] = {at.XMax(), at.YMax()};
    command.corners[3] = {at.x, at.YMax()};
    command.tint = tint;
    return command;
  };
  // The order matters: the opaque quad comes last and hides x 40.5..340.5, y 30.25..270.25 of what
  // lies below. The others still show around it, for example the second strip from x = 340.5 to
  // 347.7. The fractional positions put edges inside pixels, where a shortcut is likeliest to go
  // wrong by one.
  const DrawCommand commands[] = {
      upright(&gradient, {0, 0, 400, 300}, engine::Color::White()),
      upright(nullptr, {30, 20, 300, 250}, engine::Color(0.9f, 0.3f, 0.2f, 0.5f)),
      upright(&strip, {13.3f, 5.7f, 41, 287.2f}, engine::Color(1, 1, 1, 0.5f)),
      upright(&strip, {250.6f, 10, 97.1f, 200}, engine::Color(0.5f, 0.8f, 1, 1)),
      upright(&opaque, {40.5f, 30.25f, 300, 240}, engine::Color::White()),
  };
  // Both use one thread, so a difference can only come from how the drawing is divided into
  // passes.
  engine::SoftwareRasterizer together(1), apart(1);
  together.BeginTarget(nullptr, 400, 300);
  together.Clear(engine::Color(0.1f, 0.2f, 0.3f, 1));
  for (const DrawCommand& command : commands) together.Draw(command);
  together.EndTarget();
  // The clear gets a pass of its own. The passes below do not clear, so they build on what the
  // screen already holds.
  apart.BeginTarget(nullptr, 400, 300);
  apart.Clear(engine::Color(0.1f, 0.2f, 0.3f, 1));
  apart.EndTarget();
  // Commands stay in the outer loop to keep their drawing order, because the translucent ones
  // blend with what is already there.
  for (const DrawCommand& command : commands) {
    for (int band = 0; band < 300; band += 8) {
      DrawCommand rows = command;
      rows.bClip = true;
      // Only rows are cut: x -1000..2000 reaches past both sides of the target. The 38th and last
      // band starts at 296 and has just 4 rows left inside the 300.
      rows.clip = {-1000, static_cast<float>(band), 3000, 8};
      apart.BeginTarget(nullptr, 400, 300);
      apart.Draw(rows);
      apart.EndTarget();
    }
  }
  const Image& a = together.Screen();
  const Image& b = apart.Screen();
  EXPECT_EQ(std::memcmp(a.Pixels(), b.Pixels(), static_cast<size_t>(a.Width()) * a.Height() * 4), 0);
}

}  // namespace
