/*
 * Pins the layout numbers derived from the screen's shape: canvas match, bottom reserve and board
 * width for whole screens, then the corrections for a safe area by its aspect, given as height
 * over width.
 */
#include <gtest/gtest.h>

#include "game/board/screen_adaptation.h"

namespace {

TEST(ScreenAdaptationTest, MatchReserveAndBoardShareFollowTheAspect) {
  struct Case {
    int w, h;
    float match, reserve, boardFactor;
  };
  for (const Case& c : {Case{1080, 1920, 0, 50, 1.65f}, Case{1536, 2048, 1, 50, 1.4f}, Case{1080, 2400, 0, 100, 1.65f},
                        Case{1920, 1080, 1, 50, 1.4f}, Case{1400, 1000, 0, 50, 1.4f}}) {
    // These are exact comparisons, so the functions must return these very constants, not values
    // blended from the aspect.
    EXPECT_EQ(pixeltale::CanvasMatchFor(c.w, c.h), c.match) << c.w << "x" << c.h;
    EXPECT_EQ(pixeltale::BottomReserve(c.w, c.h), c.reserve) << c.w << "x" << c.h;
    EXPECT_EQ(pixeltale::BoardWidthFactor(c.w, c.h), c.boardFactor) << c.w << "x" << c.h;
  }
}

TEST(ScreenAdaptationTest, SafeAreaFactorsForSquareOrdinaryAndVeryTallAreas) {
  engine::Vec2 widthSize{1000, 1600}, heightSize{1000, 1750};

  auto square = pixeltale::FitSafeArea(1.0f, widthSize, {1000, 1000});
  EXPECT_EQ(square.match, 1);
  EXPECT_FLOAT_EQ(square.xScaleMul, 1.2f) << "the cameras widen to an orthographic size of 6";
  // 1000 / 1.2 is about 833, so the offset is about -167.
  EXPECT_FLOAT_EQ(square.sizeOffset.x, 1000 / 1.2f - 1000) << "the area loses width";
  EXPECT_EQ(square.newY, 1);

  auto ordinary = pixeltale::FitSafeArea(1.78f, widthSize, heightSize);
  EXPECT_EQ(ordinary.match, 0);
  EXPECT_EQ(ordinary.xScaleMul, 1);
  EXPECT_EQ(ordinary.newY, 1);
  EXPECT_EQ(ordinary.sizeOffset, (engine::Vec2{0, 0}));

  auto tall = pixeltale::FitSafeArea(2.5f, {1000, 2600}, heightSize);
  // The height is capped at 2.4 times the width: 2400 - 2600 = -200, which is both the shift and
  // the height lost.
  EXPECT_FLOAT_EQ(tall.newY, 2.4f * 1000 - 2600);
  EXPECT_EQ(tall.sizeOffset, (engine::Vec2{0, tall.newY}));
  EXPECT_EQ(tall.xScaleMul, 1);
}

}  // namespace
