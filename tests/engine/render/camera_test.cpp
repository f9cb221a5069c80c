/*
 * Checks how cameras map between world and screen, which one counts as the main one, and in what
 * order they draw. The fixture gives a 100 x 100 screen with one camera, and the tests add others
 * with their own viewport, mask, depth or image target, then read single pixels of the rendered
 * result.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using engine::Vec2;
using namespace render_testing;

class CameraTest : public RenderFixture {};

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripThroughEachCamera) {
  auto& wide = AddCamera("wide", {-3, 7, -10}, 2.5f);
  auto& corner = AddCamera("corner", {100, -40, -10}, 0.28125f);
  // Fractions of the screen: the viewport starts at pixel (50, 25) and is 50 x 50, so its centre
  // is (75, 50).
  corner.viewport = {0.5f, 0.25f, 0.5f, 0.5f};
  // Some of these points lie outside the corner camera's viewport, so the conversion must not
  // clamp to it.
  for (const engine::Camera* cam : {camera, &wide, &corner})
    for (Vec2 screen : {Vec2{0, 0}, Vec2{50, 50}, Vec2{99.5f, 12.25f}}) {
      Vec2 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint(screen));
      EXPECT_NEAR(back.x, screen.x, 1e-3f);
      EXPECT_NEAR(back.y, screen.y, 1e-3f);
    }
  // The centre of a viewport looks at the camera's position; the size is half the height.
  Vec2 centre = wide.ScreenToWorldPoint({50, 50});
  EXPECT_NEAR(centre.x, -3, 1e-4f);
  EXPECT_NEAR(centre.y, 7, 1e-4f);
  // The top of the screen is one size above the centre: 7 + 2.5 = 9.5.
  EXPECT_NEAR(wide.ScreenToWorldPoint({50, 100}).y, 9.5f, 1e-4f);
  Vec2 cornerCentre = corner.WorldToScreenPoint({100, -40});
  EXPECT_NEAR(cornerCentre.x, 75, 1e-3f);
  EXPECT_NEAR(cornerCentre.y, 50, 1e-3f);
  engine::Rect view = corner.WorldView();
  // Twice the size, 2 * 0.28125 = 0.5625; the viewport is square in pixels, so the width is the
  // same.
  EXPECT_NEAR(view.height, 0.5625f, 1e-5f);
  EXPECT_NEAR(view.width, 0.5625f, 1e-5f);
}

TEST_F(CameraTest, MainCameraIsTheEnabledOneTaggedSo) {
  // The fixture's camera is enabled but not yet tagged, and being the only camera does not make it
  // the main one.
  EXPECT_EQ(engine::Camera::Main(World()), nullptr);
  camera->GetNode().SetTag("MainCamera");
  EXPECT_EQ(engine::Camera::Main(World()), camera);
  camera->SetEnabled(false);
  EXPECT_EQ(engine::Camera::Main(World()), nullptr);
}

TEST_F(CameraTest, CamerasDrawByDepthIntoTheirViewportsAndHonourCullingMasks) {
  auto& overlay = AddCamera("overlay", {50, 50, -10}, 50);
  overlay.depth = 1;
  overlay.viewport = {0.5f, 0, 0.5f, 1};
  overlay.backgroundColor = engine::Color(0, 1, 0, 1);
  // The mask has one bit per layer, so this camera sees layer 3 alone.
  overlay.cullingMask = 1u << 3;
  camera->depth = 2;  // drawn last, but keeps its clear out of the way
  camera->clearFlags = engine::CameraClear::Nothing;
  camera->cullingMask = 1u << 0;

  AddSprite("everyone's", 50, 50, 10, 10, kRed).layer = 3;
  // The overlay camera keeps one pixel a unit but centres world x 50 on its viewport, at x 75.
  const auto& screen = Render();
  EXPECT_EQ(screen.GetPixel(10, 10), kBlack) << "screen cleared before any camera";
  EXPECT_EQ(screen.GetPixel(60, 10), kGreen) << "the overlay camera cleared its half only";
  EXPECT_EQ(screen.GetPixel(75, 50), kRed) << "layer 3 is drawn by the camera whose mask has it";
  // The first camera would draw the sprite about pixel 50, so 47 would turn red; the overlay
  // cannot reach it, as its viewport starts at 50.
  EXPECT_EQ(screen.GetPixel(47, 50), kBlack) << "and not by the one whose mask lacks it";
}

TEST_F(CameraTest, ACameraRendersIntoAnImageThatASpriteShowsInTheSameFrame) {
  auto target = Solid(10, 10, {0, 0, 0, 0});
  auto& magnifier = AddCamera("magnifier", {500, 500, -10}, 2);  // sees 498..502 at 2.5 px/unit
  magnifier.targetImage = target;
  magnifier.depth = 5;  // image targets still go before the screen's cameras
  magnifier.backgroundColor = engine::Color(0, 0, 1, 1);
  AddSprite("far away", 500, 500, 2, 2, kRed);

  auto& glass = World().CreateNode("glass");
  glass.SetPosition({50, 50, 0});
  glass.SetLocalScale(2);
  // The 10-pixel image at one pixel a unit, scaled by 2, covers 40 to 60 on the screen, so each
  // image pixel shows as 2 x 2.
  glass.AddComponent<engine::SpriteRenderer>().sprite = engine::Sprite::FromImage(target, 1);  // 20 x 20

  uint64_t before = target->Version();
  const auto& screen = Render();
  EXPECT_GT(target->Version(), before) << "the image target was published";
  // The red square spans world 499 to 501, which is 2.5 to 7.5 in image pixels: the centre is red
  // and the corner keeps the blue clear colour.
  EXPECT_EQ(target->GetPixel(5, 5), kRed);
  EXPECT_EQ(target->GetPixel(0, 0), kBlue);
  EXPECT_EQ(screen.GetPixel(50, 50), kRed);
  // Screen pixel 42 is 2 past the sprite's edge at 40, so it shows image pixel 1, which is blue.
  EXPECT_EQ(screen.GetPixel(42, 42), kBlue);
  EXPECT_EQ(screen.GetPixel(30, 30), kBlack);
}

}  // namespace
