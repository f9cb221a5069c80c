/*
 * Checks where a UiRect lands on the screen, given its anchors, pivot, offset and size, its node's
 * own transform and a change of screen size. Expected values are in screen pixels with y growing
 * upwards, and corners 0 and 2 are the bottom-left and top-right ones.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_scaler.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Rect;
using engine::Vec2;

struct Placement {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect screen;  // expected, pixels
};

// The canvas is 100 x 200 units on the 200 x 400 screen (scale 2); the parent panel covers
// the canvas but for a 10-unit margin, so its rectangle is x 20..180, y 20..380 in pixels.
class UiRectPlacement : public ui_testing::UiFixture, public ::testing::WithParamInterface<Placement> {};

TEST_P(UiRectPlacement, AnchorsPivotAndOffsetsPlaceTheRectangle) {
  auto& scaler = Root().AddComponent<engine::CanvasScaler>();
  // Both axes give the same factor, 200 / 100 and 400 / 200, so the scale is 2 however the scaler
  // weighs width against height.
  scaler.SetReferenceResolution({100, 200});
  auto& panel = World().CreateNode("Panel", &Root()).AddComponent<engine::UiRect>();
  panel.Stretch();
  // Between stretched anchors the size delta is added to the parent's size: 100 - 20 = 80 units,
  // or 160 pixels, wide.
  panel.SetSizeDelta({-20, -20});

  const Placement& p = GetParam();
  auto& rect = World().CreateNode(p.name, &panel.GetNode()).AddComponent<engine::UiRect>();
  rect.SetAnchors(p.anchorMin, p.anchorMax);
  rect.SetPivot(p.pivot);
  rect.SetSizeDelta(p.sizeDelta);
  rect.SetAnchoredPosition(p.anchoredPosition);

  auto corners = rect.ScreenCorners();
  EXPECT_NEAR(corners[0].x, p.screen.x, 0.01);
  EXPECT_NEAR(corners[0].y, p.screen.y, 0.01);
  EXPECT_NEAR(corners[2].x, p.screen.XMax(), 0.01);
  EXPECT_NEAR(corners[2].y, p.screen.YMax(), 0.01);
  Vec2 local;
  // An assertion, because `local` means nothing if the conversion fails. The centre must survive
  // the way back from screen to local units.
  ASSERT_TRUE(rect.ScreenToLocal(p.screen.Center(), local));
  Rect own = rect.LocalRect();
  EXPECT_NEAR(local.x, own.x + own.width / 2, 0.01);
  EXPECT_NEAR(local.y, own.y + own.height / 2, 0.01);
}

// TopStripe, traced: the panel's top is at 380 pixels, and the offset of -5 units lowers the
// pivot, which is on the rectangle's top edge, to 370. The height of 30 units is 60 pixels, so y
// starts at 310; the width is the panel's 160 plus a delta of 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiRectPlacement,
    ::testing::Values(
        Placement{"Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10}, {80, 190, 40, 20}},
        Placement{"BottomLeftPivotOffset", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {20, 10}, {30, 30, 40, 20}},
        Placement{"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 10}, {140, 360, 40, 20}},
        Placement{"StretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10}, {30, 30, 140, 340}},
        Placement{"TopStripe", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}, {20, 310, 160, 60}}));

using UiRectTest = ui_testing::UiFixture;

TEST_F(UiRectTest, ANodeMovedDirectlyKeepsItsOffsetWhenTheScreenChanges) {
  auto& badge = World().CreateNode("Badge", &Root()).AddComponent<engine::UiRect>();
  badge.SetAnchors({1, 1}, {1, 1});
  badge.SetSizeDelta({20, 20});
  // A position tween moves the node itself; the rectangle takes that over as its offset.
  badge.GetNode().SetLocalPosition({100 - 15, 200 - 25, 0});
  // The anchor is the canvas's top-right corner, (100, 200) from its centre, so the node's
  // position (85, 175) reads as (-15, -25).
  EXPECT_EQ(badge.AnchoredPosition(), (Vec2{-15, -25}));

  app.platform.Config().width = 300;
  // No frame runs here, so the layout is updated by hand after the resize. The right edge is then
  // 300 - 15 + 10 = 295, where 10 is half the badge's width.
  canvas->UpdateLayout();
  auto corners = badge.ScreenCorners();
  EXPECT_NEAR(corners[2].x, 300 - 15 + 10, 0.01);
  EXPECT_NEAR(corners[2].y, 400 - 25 + 10, 0.01);
}

TEST_F(UiRectTest, RotationAndScaleComeFromTheNode) {
  auto& rect = World().CreateNode("Turned", &Root()).AddComponent<engine::UiRect>();
  rect.SetSizeDelta({40, 20});
  rect.GetNode().SetLocalRotation(90);
  rect.GetNode().SetLocalScale(2);
  auto corners = rect.ScreenCorners();
  // The bottom-left corner (-20, -10) turns a quarter to (10, -20) and doubles to (20, -40).
  EXPECT_NEAR(corners[0].x, 100 + 20, 0.01);
  EXPECT_NEAR(corners[0].y, 200 - 40, 0.01);
  // Turned and doubled, the rectangle covers x 80..120 and y 160..240. The first point is inside
  // only because of the turn, and the second would be inside only without it.
  EXPECT_TRUE(rect.ContainsScreenPoint({100 + 15, 200 + 35}));
  EXPECT_FALSE(rect.ContainsScreenPoint({100 + 35, 200 + 15}));
}

}  // namespace
