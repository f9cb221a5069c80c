/*
 * Renders the showcase scene in software at 540 x 960 and compares it pixel by pixel with a stored
 * PNG. When the update variable is set, the render replaces that PNG and the test is skipped.
 * Otherwise the largest difference found decides the result, while the mean and the number of
 * pixels over the limit only feed the failure message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/file_io.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/image.h"
#include "engine/render/software_rasterizer.h"
#include "scenes/showcase/showcase_scene.h"
#include "tests/support/headless_app.h"

namespace {

// Largest difference a channel may show: rounding in blending and sampling, not a change.
constexpr int kTolerance = 6;
const std::string kGolden = PIXELTALE_SOURCE_DIR "/tests/scenes/golden/showcase.png";
const std::string kActual = PIXELTALE_BIN_DIR "/showcase_actual.png";

engine::Image RenderShowcase() {
  engine::HeadlessConfig config;
  config.width = 540;
  config.height = 960;
  testing_support::HeadlessApp app(config);
  app.World().Scenes().Register(pixeltale::kShowcaseSceneName, pixeltale::BuildShowcaseScene);
  app.World().LoadSceneNow(pixeltale::kShowcaseSceneName);
  app.Frames(3);
  engine::SoftwareRasterizer rasterizer;
  engine::RenderWorld(app.World(), rasterizer);
  // Returned by value, since the rasterizer and the app both end with this function.
  return rasterizer.Screen();
}

// Set PIXELTALE_UPDATE_GOLDEN=1 to accept an intended change of the showcase's look.
TEST(ShowcaseScene, MatchesTheGoldenImage) {
  engine::Image actual = RenderShowcase();
  // Only the variable's presence counts, so setting it to 0 rewrites the golden image too.
  if (std::getenv("PIXELTALE_UPDATE_GOLDEN")) {
    ASSERT_TRUE(actual.SavePng(kGolden));
    GTEST_SKIP() << "golden image rewritten: " << kGolden;
  }
  auto bytes = engine::ReadWholeFile(kGolden);
  ASSERT_TRUE(bytes) << "missing " << kGolden;
  auto golden = engine::Image::DecodePng(*bytes);
  ASSERT_TRUE(golden) << "unreadable " << kGolden;
  // The loop reads both images at the same coordinates, so their sizes must agree first.
  ASSERT_EQ(actual.Width(), golden->Width());
  ASSERT_EQ(actual.Height(), golden->Height());

  int worst = 0;
  long long total = 0, over = 0;
  for (int y = 0; y < actual.Height(); ++y)
    for (int x = 0; x < actual.Width(); ++x) {
      engine::Color32 a = actual.GetPixel(x, y), g = golden->GetPixel(x, y);
      // The channels are not summed: a difference of 6 in all four passes, 7 in a single one
      // fails.
      int diff = std::max({std::abs(a.r - g.r), std::abs(a.g - g.g), std::abs(a.b - g.b), std::abs(a.a - g.a)});
      worst = std::max(worst, diff);
      total += diff;
      over += diff > kTolerance;
    }
  double mean = static_cast<double>(total) / (static_cast<double>(actual.Width()) * actual.Height());
  if (worst > kTolerance) actual.SavePng(kActual);
  EXPECT_LE(worst, kTolerance) << over << " pixels differ by more than " << kTolerance << "; largest difference "
                               << worst << ", mean " << mean << "; this render is in " << kActual;
}

}  // namespace
