/*
 * Checks that the headless platform draws only for a frame with a requested screenshot, and that
 * the PNG it writes shows the scene as it stood in that frame.
 */
#include <gtest/gtest.h>

#include "engine/core/file_io.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using namespace render_testing;

class HeadlessScreenshotTest : public RenderFixture {};

TEST_F(HeadlessScreenshotTest, WritesTheRequestedFrameOnlyAndDrawsNothingOtherwise) {
  auto& sprite = AddSprite("mover", 10, 50, 10, 10, kRed);
  std::string path = app.data.Path() + "/frame2.png";
  app.platform.RequestScreenshot(2, path);

  app.Frames(1);
  EXPECT_EQ(app.platform.Screen().Width(), 0) << "no screenshot due, no drawing";
  EXPECT_FALSE(engine::FileExists(path));
  // Moved before the requested frame, so red at 80 and black at 10 show that the later position
  // was drawn.
  sprite.GetNode().SetPosition({80, 50, 0});
  app.Frames(2);
  EXPECT_FALSE(app.platform.HasPendingScreenshots());

  // A missing file becomes empty bytes, so the test fails at the assertion below instead of
  // reading an empty optional.
  auto shot = engine::Image::DecodePng(engine::ReadWholeFile(path).value_or(""));
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Width(), 100);
  EXPECT_EQ(shot->GetPixel(80, 50), kRed);
  EXPECT_EQ(shot->GetPixel(10, 50), kBlack);
}

}  // namespace
