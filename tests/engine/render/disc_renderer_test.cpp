#include <gtest/gtest.h>

#include "engine/render/disc_renderer.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using namespace render_testing;

class DiscRendererTest : public RenderFixture {};

// A 40 x 40 square of red cut to the circle of radius 20 about (50, 50), pixel-exact at its
// rows: inside the circle red, in the square's corners the background.
TEST_F(DiscRendererTest, DrawsOnlyTheCircleInscribedInTheSprite) {
  auto& node = World().CreateNode("disc");
  node.SetPosition({50, 50, 0});
  auto& disc = node.AddComponent<engine::DiscRenderer>();
  disc.sprite = engine::Sprite::FromImage(Solid(40, 40, kRed), 1);
  const auto& screen = Render();
  EXPECT_EQ(screen.GetPixel(50, 50), kRed);
  EXPECT_EQ(screen.GetPixel(31, 50), kRed) << "left edge of the middle row";
  EXPECT_EQ(screen.GetPixel(50, 69), kRed) << "top row";
  EXPECT_EQ(screen.GetPixel(33, 33), kBlack) << "corner outside the circle";
  EXPECT_EQ(screen.GetPixel(66, 66), kBlack);
  EXPECT_EQ(screen.GetPixel(37, 37), kRed) << "just inside the circle on the diagonal";
  EXPECT_EQ(screen.GetPixel(29, 50), kBlack);

  // Scaled and mirrored, it is the same circle at the new size.
  node.SetLocalScale({-0.5f, 0.5f, 1});
  const auto& small = Render();
  EXPECT_EQ(small.GetPixel(50, 50), kRed);
  EXPECT_EQ(small.GetPixel(41, 50), kRed);
  EXPECT_EQ(small.GetPixel(39, 50), kBlack);
  EXPECT_EQ(small.GetPixel(42, 42), kBlack);
}

}  // namespace
