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
  for (int rows : {1, 3, 4, 5, 1000}) {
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
    float angle = i * 0.5f, cx = 100.0f + i * 40, cy = 240, half = 150;
    engine::Vec2 ax{std::cos(angle) * half, std::sin(angle) * half}, ay{-ax.y, ax.x};
    DrawCommand command;
    command.image = i % 5 == 4 ? nullptr : &texture;
    command.source = {0, 0, 64, 64};
    engine::Vec2 c{cx, cy};
    command.corners[0] = c - ax - ay;
    command.corners[1] = c + ax - ay;
    command.corners[2] = c + ax + ay;
    command.corners[3] = c - ax + ay;
    command.tint = engine::Color(1, 0.9f, 0.8f, i % 3 ? 1.0f : 0.6f);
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
  ASSERT_EQ(a.Width(), b.Width());
  ASSERT_EQ(a.Height(), b.Height());
  EXPECT_EQ(std::memcmp(a.Pixels(), b.Pixels(), static_cast<size_t>(a.Width()) * a.Height() * 4), 0);
}

}  // namespace
