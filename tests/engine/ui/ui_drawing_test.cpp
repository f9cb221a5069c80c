/*
 * Renders small interfaces and reads the pixels back to check filled and sliced images, masks and
 * canvas groups. Areas are checked by counting lit pixels over the whole screen and places by
 * sampling single points, because a fill of the right size could still be on the wrong side.
 * Points are given in canvas units from the centre with y upwards and converted to screen pixels
 * before sampling.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_mask.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::FillMethod;
using engine::FillOrigin;
using engine::Vec2;

// Judges by red alone, at half brightness, so a partly covered edge pixel counts only when it is
// more than about half lit. That is enough for white images on a background without red.
int LitPixels(const engine::Image& screen) {
  int lit = 0;
  for (int y = 0; y < screen.Height(); ++y)
    for (int x = 0; x < screen.Width(); ++x) lit += screen.GetPixel(x, y).r > 127;
  return lit;
}

struct FillCase {
  FillMethod method;
  FillOrigin origin;
  bool bClockwise;
  float amount;
  Vec2 lit, dark;  // canvas points that must and must not be drawn
};

// The fixture already derives from a test class, so the parameter comes in through
// WithParamInterface instead of TestWithParam.
class FilledImage : public ui_testing::UiFixture, public ::testing::WithParamInterface<FillCase> {};

// A 100 x 100 white image: the lit pixels must be the fill amount of its 10000, and in the right place.
TEST_P(FilledImage, LightsTheFillAmountOfItsArea) {
  const FillCase& c = GetParam();
  auto& image = AddImage("Fill", {0, 0}, {100, 100});
  image.sprite = engine::Sprite::FromImage(std::make_shared<engine::Image>(8, 8, engine::Color32{255, 255, 255, 255}));
  image.type = engine::ImageType::Filled;
  image.fillMethod = c.method;
  image.fillOrigin = c.origin;
  image.bFillClockwise = c.bClockwise;
  image.fillAmount = c.amount;

  const engine::Image& screen = Render();
  // The tolerance is 100 pixels, which leaves room for slanted edges and for the square shape: a
  // sweep of 108 degrees, 0.3 of a turn, covers about 2906 pixels of the square and not 3000.
  EXPECT_NEAR(LitPixels(screen), c.amount * 10000, 10000 * 0.01);
  Vec2 lit = ScreenPoint(c.lit), dark = ScreenPoint(c.dark);
  // An empty fill has no lit point, so that case leaves `lit` at its default and checks only the
  // dark one.
  if (c.amount > 0) {
    EXPECT_EQ(screen.GetPixel(int(lit.x), int(lit.y)).r, 255);
  }
  EXPECT_EQ(screen.GetPixel(int(dark.x), int(dark.y)).r, 0);
}

// A radial fill starts at its origin and sweeps in the given direction. From the bottom, clockwise
// goes to the left first: 0.3 is 108 degrees, and (-30, -10) lies at about 72, so it is lit, while
// (30, -30) lies at 315 and stays dark. The full fill takes its dark point from outside the image,
// whose edge is at 50.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FilledImage,
    ::testing::Values(FillCase{FillMethod::Horizontal, FillOrigin::Left, true, 0.4f, {-30, 0}, {30, 0}},
                      FillCase{FillMethod::Horizontal, FillOrigin::Right, true, 0.25f, {40, 0}, {0, 0}},
                      FillCase{FillMethod::Vertical, FillOrigin::Top, true, 0.7f, {0, 45}, {0, -45}},
                      FillCase{FillMethod::Radial360, FillOrigin::Top, true, 0.25f, {25, 25}, {-25, 25}},
                      FillCase{FillMethod::Radial360, FillOrigin::Bottom, true, 0.3f, {-30, -10}, {30, -30}},
                      FillCase{FillMethod::Radial360, FillOrigin::Bottom, false, 0.3f, {30, -10}, {-30, -30}},
                      FillCase{FillMethod::Radial360, FillOrigin::Right, false, 0.625f, {-30, -10}, {10, -30}},
                      FillCase{FillMethod::Radial360, FillOrigin::Left, true, 0.9f, {-30, -40}, {-30, -5}},
                      FillCase{FillMethod::Radial360, FillOrigin::Bottom, true, 1.0f, {45, -45}, {0, 60}},
                      FillCase{FillMethod::Radial360, FillOrigin::Bottom, true, 0.0f, {}, {0, 0}}));

using UiDrawing = ui_testing::UiFixture;

TEST_F(UiDrawing, MasksClipChildrenAndGroupsFadeThem) {
  // The window's own image is transparent, so every lit pixel comes from the child. The mask must
  // clip by the window's rectangle even so, cutting 100 x 60 down to 40 x 40.
  engine::Node& window = AddImage("Window", {0, 0}, {40, 40}, nullptr, engine::Color::Clear()).GetNode();
  window.AddComponent<engine::UiMask>();
  AddImage("Inside", {0, 0}, {100, 60}, &window);
  EXPECT_EQ(LitPixels(Render()), 40 * 40);

  // The group sits on the window and fades the child below it: half of 255 is 127.5, hence 128
  // give or take 1.
  window.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
  Vec2 centre = ScreenPoint({0, 0});
  EXPECT_NEAR(Render().GetPixel(int(centre.x), int(centre.y)).r, 128, 1);
}

TEST_F(UiDrawing, SlicedImagesKeepTheirCornersAtAnySize) {
  // A 12 x 12 sprite: a 4-pixel red rim around a green middle.
  auto pixels = std::make_shared<engine::Image>(12, 12, engine::Color32{255, 0, 0, 255});
  for (int y = 4; y < 8; ++y)
    for (int x = 4; x < 8; ++x) pixels->SetPixel(x, y, {0, 255, 0, 255});
  auto& image = AddImage("Panel", {0, 0}, {120, 60});
  image.sprite = engine::Sprite::FromImage(pixels);
  image.type = engine::ImageType::Sliced;
  // The border matches the sprite's rim, 4 pixels on each side, so corners and rim are kept apart
  // from the middle that stretches.
  image.border = {4, 4, 4, 4};

  const engine::Image& screen = Render();
  Vec2 bottomLeft = ScreenPoint({-60, -30});
  auto at = [&](float dx, float dy) { return screen.GetPixel(int(bottomLeft.x + dx), int(bottomLeft.y + dy)); };
  EXPECT_EQ(at(3, 3), (engine::Color32{255, 0, 0, 255})) << "the corner stays 4 pixels";
  // Plain stretching to 120 x 60 would make the rim 40 pixels wide and 20 high, and this point
  // would be red. Green here shows that the rim kept its 4 pixels.
  EXPECT_EQ(at(5, 5), (engine::Color32{0, 255, 0, 255}));
  EXPECT_EQ(at(60, 2), (engine::Color32{255, 0, 0, 255})) << "the bottom edge stretches, keeping its height";
  EXPECT_EQ(at(60, 30), (engine::Color32{0, 255, 0, 255}));
  // The far corner covers x from 116 and y from 56, so this point checks that it is placed against
  // the opposite edges.
  EXPECT_EQ(at(117, 57), (engine::Color32{255, 0, 0, 255}));
}

}  // namespace
