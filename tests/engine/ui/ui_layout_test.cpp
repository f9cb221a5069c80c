#include <gtest/gtest.h>

#include "engine/ui/grid_layout.h"
#include "engine/ui/safe_area.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::GridAxis;
using engine::GridCorner;
using engine::Vec2;

struct GridCase {
  GridCorner corner;
  GridAxis axis;
  int columns;
  Vec2 fifthCell;  // centre of child 4 relative to the grid's centre
};

class GridPlacement : public ui_testing::UiFixture, public ::testing::WithParamInterface<GridCase> {};

// Seven 20 x 10 cells with 4 units of spacing in a 100 x 60 rectangle with a 2-unit padding.
TEST_P(GridPlacement, PlacesChildrenFromTheStartCornerAlongTheStartAxis) {
  const GridCase& c = GetParam();
  auto& node = World().CreateNode("Grid", &Root());
  node.AddComponent<engine::UiRect>().SetSizeDelta({100, 60});
  auto& grid = node.AddComponent<engine::GridLayout>();
  grid.cellSize = {20, 10};
  grid.spacing = {4, 4};
  grid.padding = {2, 2, 2, 2};
  grid.startCorner = c.corner;
  grid.startAxis = c.axis;
  grid.columnCount = c.columns;
  engine::UiRect* cells[7];
  for (int i = 0; i < 7; ++i) cells[i] = &AddImage("Cell", {}, {1, 1}, &node).GetUiRect();
  canvas->UpdateLayout();

  EXPECT_EQ(cells[0]->Size(), (Vec2{20, 10}));
  Vec2 centre = cells[4]->GetNode().LocalPosition().XY();
  EXPECT_NEAR(centre.x, c.fifthCell.x, 1e-3);
  EXPECT_NEAR(centre.y, c.fifthCell.y, 1e-3);
}

// The block of cells sits in the upper left whatever the start corner: column k's centre is at
// x = -38 + 24k, row r's (from the top) at y = 23 - 14r.
INSTANTIATE_TEST_SUITE_P(
    Corners, GridPlacement,
    ::testing::Values(GridCase{GridCorner::UpperLeft, GridAxis::Horizontal, 0, {-38, 23 - 14}},  // 4 fit a row
                      GridCase{GridCorner::UpperLeft, GridAxis::Horizontal, 3, {-38 + 24, 23 - 14}},
                      GridCase{GridCorner::UpperLeft, GridAxis::Vertical, 2, {-38 + 24, 23}},  // 4 rows
                      GridCase{GridCorner::LowerRight, GridAxis::Horizontal, 4, {-38 + 72, 23}},
                      GridCase{GridCorner::UpperRight, GridAxis::Horizontal, 2, {-38 + 24, 23 - 28}}));

using SafeArea = ui_testing::UiFixture;

TEST_F(SafeArea, TheFitterTracksTheDeviceSafeArea) {
  auto& node = World().CreateNode("Safe", &Root());
  node.AddComponent<engine::SafeAreaFitter>();
  auto& badge = AddImage("Badge", {-10, -10}, {20, 20}, &node).GetUiRect();
  badge.SetAnchors({1, 1}, {1, 1});
  canvas->UpdateLayout();
  EXPECT_NEAR(badge.ScreenCorners()[2].x, 200, 1e-3) << "no notch: the whole screen";

  app.platform.Config().safeArea = {0, 30, 180, 330};  // a notch at the top, a bar at the bottom
  canvas->UpdateLayout();
  auto rect = node.GetComponent<engine::UiRect>()->ScreenCorners();
  EXPECT_NEAR(rect[0].y, 30, 1e-3);
  EXPECT_NEAR(rect[2].x, 180, 1e-3);
  EXPECT_NEAR(rect[2].y, 360, 1e-3);
  EXPECT_NEAR(badge.ScreenCorners()[2].x, 180 - 10 + 10, 1e-3) << "docked elements keep their offset from the edge";
  EXPECT_NEAR(badge.ScreenCorners()[2].y, 360, 1e-3);
}

}  // namespace
