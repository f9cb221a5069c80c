/*
 * Draws small worlds through RenderWorld and checks single pixels to pin down sorting, grouping,
 * masking, blending, transforms and filtering. Since one world unit is one pixel, each probe point
 * follows from a sprite's centre and size: centre 50 and width 40 cover x 30..70. Several tests
 * change a component after the first frame and render again, to show that the new setting alone
 * changes the pixel.
 */
#include <gtest/gtest.h>

#include "engine/render/clip_mask.h"
#include "engine/render/sorting_group.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using engine::Color32;
using namespace render_testing;

class WorldDrawingTest : public RenderFixture {};

// In the left pair the higher order was added first, so drawing in tree order alone would show
// green. In the right pair the orders are equal and the later node wins.
TEST_F(WorldDrawingTest, HigherSortingOrderDrawsOnTopAndTiesFollowTreeOrder) {
  AddSprite("front", 20, 50, 20, 20, kRed, 5);
  AddSprite("back", 20, 50, 20, 20, kGreen, 1);
  AddSprite("first", 70, 50, 20, 20, kRed, 0);
  AddSprite("later", 70, 50, 20, 20, kBlue, 0);
  const auto& screen = Render();
  EXPECT_EQ(screen.GetPixel(20, 50), kRed);
  EXPECT_EQ(screen.GetPixel(70, 50), kBlue);
  EXPECT_EQ(screen.GetPixel(5, 5), kBlack);
}

// All three sprites cover (30, 50). If members competed one by one, red at 100 would beat blue at
// 50 there, so blue proves that the group's order is the one compared. Only the green bar reaches
// (75, 50), which shows that it is drawn at all.
TEST_F(WorldDrawingTest, SortingGroupSortsItsSubtreeAsOneUnit) {
  // The group's own order (1) decides against outsiders, whatever its members say.
  auto& group = World().CreateNode("group");
  group.AddComponent<engine::SortingGroup>().sortingOrder = 1;
  AddSprite("inside high", 50, 50, 40, 40, kRed, 100, &group);
  AddSprite("inside low", 50, 50, 60, 10, kGreen, -100, &group);
  AddSprite("outside", 30, 50, 10, 10, kBlue, 50);
  const auto& screen = Render();
  EXPECT_EQ(screen.GetPixel(30, 50), kBlue) << "outsider at 50 beats the group at 1";
  EXPECT_EQ(screen.GetPixel(50, 50), kRed) << "inside the group, 100 beats -100";
  EXPECT_EQ(screen.GetPixel(75, 50), kGreen);

  // At 60 the whole group passes the outsider at 50, and within it red still lies over green.
  group.GetComponent<engine::SortingGroup>()->sortingOrder = 60;
  EXPECT_EQ(Render().GetPixel(30, 50), kRed);
}

TEST_F(WorldDrawingTest, MasksClipTheirSubtreeToTheOverlapOfAllEnclosingMasks) {
  auto& outer = World().CreateNode("outer");
  outer.SetPosition({50, 50, -1});
  outer.SetLocalScale(40);  // the unit shape becomes 40 x 40: x 30..70
  outer.AddComponent<engine::ClipMask>();
  auto& inner = outer.CreateChild("inner");
  inner.SetPosition({70, 50, 0});  // 20 x 20 window: x 60..80, cut by outer to 60..70
  inner.SetLocalScale(0.5f);
  inner.AddComponent<engine::ClipMask>();
  // The scaled parents stretch both masked sprites far past the screen, so every edge seen below
  // is made by a mask and not by a sprite's own border.
  AddSprite("clipped", 50, 50, 100, 100, kRed, 0, &outer);
  AddSprite("twice clipped", 50, 50, 100, 100, kGreen, 1, &inner);
  AddSprite("free", 10, 10, 10, 10, kBlue);

  const auto& screen = Render();
  EXPECT_EQ(screen.GetPixel(30, 50), kRed);
  EXPECT_EQ(screen.GetPixel(29, 50), kBlack);
  EXPECT_EQ(screen.GetPixel(69, 50), kGreen);
  EXPECT_EQ(screen.GetPixel(59, 50), kRed);
  EXPECT_EQ(screen.GetPixel(75, 50), kBlack);
  EXPECT_EQ(screen.GetPixel(50, 75), kBlack);
  EXPECT_EQ(screen.GetPixel(10, 10), kBlue) << "a renderer outside the masks is not clipped";

  // With the outer mask off, red is no longer clipped and fills the screen. Green stays in the
  // inner window, x 60..80 and y 40..60, which (50, 75) is outside of.
  outer.GetComponent<engine::ClipMask>()->SetEnabled(false);
  EXPECT_EQ(Render().GetPixel(50, 75), kRed);
}

// White times the tint gives red at alpha 0.5. Over opaque blue both channels come to 255 * 0.5 =
// 127.5, so the tolerance of 1 allows rounding either way, while the result stays fully opaque.
TEST_F(WorldDrawingTest, TintMultipliesAndTranslucentPixelsBlendOver) {
  AddSprite("under", 50, 50, 40, 40, kBlue);
  auto& over = AddSprite("over", 50, 50, 40, 40, {255, 255, 255, 255}, 1);
  over.color = engine::Color(1, 0, 0, 0.5f);
  Color32 mixed = Render().GetPixel(50, 50);
  EXPECT_NEAR(mixed.r, 128, 1);
  EXPECT_EQ(mixed.g, 0);
  EXPECT_NEAR(mixed.b, 127, 1);
  EXPECT_EQ(mixed.a, 255);
}

TEST_F(WorldDrawingTest, RotationAndFlipMoveTheSpritePixels) {
  auto image = Solid(2, 1, kRed);
  image->SetPixel(1, 0, kBlue);
  auto& node = World().CreateNode("strip");
  node.SetPosition({50, 50, 0});
  node.SetLocalScale(20);
  auto& renderer = node.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = engine::Sprite::FromImage(image, 1);  // 40 x 20 pixels, x 30..70, y 40..60
  EXPECT_EQ(Render().GetPixel(35, 50), kRed);
  renderer.bFlipX = true;
  EXPECT_EQ(Render().GetPixel(35, 50), kBlue);
  renderer.bFlipX = false;
  // The turn is counterclockwise: a point 15 left of the centre ends up 15 below it, so red moves
  // from (35, 50) to (50, 35).
  node.SetLocalRotation(90);  // now x 40..60, y 30..70, red half at the bottom
  const auto& screen = Render();
  EXPECT_EQ(screen.GetPixel(50, 35), kRed);
  EXPECT_EQ(screen.GetPixel(50, 65), kBlue);
  EXPECT_EQ(screen.GetPixel(35, 50), kBlack);
}

// Each texel is 20 pixels wide, and the centre of the last red one lies at x = 60. From there on a
// plain bilinear filter would mix in the blue neighbour: x = 69 samples at 1.975 texels, which
// would be almost half blue. All red means that sampling stops at the sprite's rectangle, not at
// the image's.
TEST_F(WorldDrawingTest, BilinearSamplingStaysInsideTheSpriteOfAnAtlas) {
  auto atlas = Solid(4, 1, kRed);
  atlas->SetPixel(2, 0, kBlue);
  atlas->SetPixel(3, 0, kBlue);
  atlas->filter = engine::FilterMode::Bilinear;
  auto& node = World().CreateNode("left half");
  node.SetPosition({50, 50, 0});
  node.SetLocalScale(20);
  node.AddComponent<engine::SpriteRenderer>().sprite = engine::Sprite::FromRect(atlas, {0, 0, 2, 1}, 1);
  const auto& screen = Render();
  for (int x = 30; x < 70; ++x) ASSERT_EQ(screen.GetPixel(x, 50), kRed) << "x " << x;
}

}  // namespace
