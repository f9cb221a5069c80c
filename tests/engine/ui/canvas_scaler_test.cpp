/*
 * Checks that screen size, reference resolution and match value give the right scale factor, and
 * that the canvas size, its node's scale and the elements anchored in it agree with that factor.
 * Neither test runs a frame after changing the scaler, so its setters must take effect at once.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_scaler.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Vec2;

// The expected scale is (width / 1080)^(1 - match) * (height / 1920)^match. For 1080 x 2400 the
// ratios are 1 and 1.25, so a match of 0.5 gives the square root of 1.25, or 1.118034.
struct ScaleCase {
  int width, height;
  float match;
  float scale;
};

class CanvasScalerMatch : public ::testing::TestWithParam<ScaleCase> {};

// Reference 1080 x 1920. A tall phone (1080 x 2400) and a tablet (1536 x 2048) separate the
// width and height ratios, so each match value gives its own answer; 0.5 is the geometric mean.
TEST_P(CanvasScalerMatch, ScalesTheCanvasByTheLogBlendOfBothRatios) {
  const ScaleCase& c = GetParam();
  testing_support::HeadlessApp app(ui_testing::Screen(c.width, c.height));
  auto& node = app.World().CreateNode("Canvas");
  node.AddComponent<engine::Canvas>();
  auto& scaler = node.AddComponent<engine::CanvasScaler>();
  scaler.SetReferenceResolution({1080, 1920});
  scaler.SetMatch(c.match);

  EXPECT_NEAR(scaler.ScaleFactor(), c.scale, 1e-4);
  // Canvas units times the scale must give the screen's pixels back: at 1080 x 2400 with match 1
  // the canvas is 864 x 1920 units.
  Vec2 size = node.GetComponent<engine::UiRect>()->Size();
  EXPECT_NEAR(size.x, c.width / c.scale, 0.01);
  EXPECT_NEAR(size.y, c.height / c.scale, 0.01);
  EXPECT_NEAR(node.LocalScale().x, c.scale, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(TwoScreens, CanvasScalerMatch,
                         ::testing::Values(ScaleCase{1080, 2400, 0, 1}, ScaleCase{1080, 2400, 0.5f, 1.118034f},
                                           ScaleCase{1080, 2400, 1, 1.25f}, ScaleCase{1536, 2048, 0, 1.422222f},
                                           ScaleCase{1536, 2048, 0.5f, 1.231676f},
                                           ScaleCase{1536, 2048, 1, 1.066667f}));

TEST(CanvasScaler, AChangedMatchMovesAnchoredElementsAtOnce) {
  testing_support::HeadlessApp app(ui_testing::Screen(1080, 2400));
  auto& root = app.World().CreateNode("Canvas");
  root.AddComponent<engine::Canvas>();
  auto& scaler = root.AddComponent<engine::CanvasScaler>();
  scaler.SetReferenceResolution({1080, 1920});
  auto& corner = app.World().CreateNode("TopRight", &root).AddComponent<engine::UiRect>();
  // Anchors and pivot share the parent's top-right corner, so the square keeps touching it and
  // grows down and to the left when the scale rises.
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetPivot({1, 1});
  corner.SetSizeDelta({100, 100});

  scaler.SetMatch(1);
  // No frame has run: the 100-unit square is 125 pixels now, still in the top-right corner.
  auto screen = corner.ScreenCorners();
  // Corner 0 is the bottom left and corner 2 the top right.
  EXPECT_NEAR(screen[0].x, 1080 - 125, 0.01);
  EXPECT_NEAR(screen[0].y, 2400 - 125, 0.01);
  EXPECT_NEAR(screen[2].x, 1080, 0.01);
  EXPECT_NEAR(screen[2].y, 2400, 0.01);

  scaler.SetEnabled(false);
  EXPECT_NEAR(corner.ScreenCorners()[0].x, 1080 - 100, 0.01) << "without the scaler a unit is a pixel";
}

}  // namespace
