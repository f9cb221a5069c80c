/*
 * Computes layout values from screen and safe-area proportions, keeping no state between calls.
 * The sizes used as divisors must not be zero.
 */
#include "game/board/screen_adaptation.h"

#include <algorithm>

namespace pixeltale {

float CanvasMatchFor(int screenWidth, int screenHeight) {
  float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  // Portrait: 1000 by 1400 still counts as squat and gives 1, while 1000 by 2000 gives 0.
  if (screenWidth < screenHeight) return static_cast<double>(h / w) <= 1.4 ? 1.0f : 0.0f;
  // Landscape and square: 1920 by 1080 gives 1, while 1200 by 1000 gives 0.
  return static_cast<double>(w / h) > 1.4 ? 1.0f : 0.0f;
}

float BottomReserve(int screenWidth, int screenHeight) {
  float ratio = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
  return static_cast<double>(ratio) > 1.8 ? 100.0f : 50.0f;
}

float BoardWidthFactor(int screenWidth, int screenHeight) {
  float ratio = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
  return ratio < 1.4f ? 1.4f : 1.65f;
}

SafeAreaFit FitSafeArea(float ratio, engine::Vec2 matchWidthSize, engine::Vec2 matchHeightSize) {
  SafeAreaFit fit;
  fit.areaSize = matchWidthSize;
  // About 1.738; a ratio exactly equal to it leaves match at -1 and keeps the width-matched size.
  const float reference = static_cast<float>(kSafeAreaAspectY) / kSafeAreaAspectX;
  if (ratio > reference) {
    fit.match = 0;
    fit.areaSize = matchWidthSize;
  } else if (ratio < reference) {
    fit.match = 1;
    fit.areaSize = matchHeightSize;
  }
  if (ratio > kSafeAreaMagMaxY) {
    // An area of 100 by 300 gets 2.4 * 100 - 300 = -60, leaving a height of 240; the min rules out
    // enlarging.
    fit.newY = std::min(0.0f, kSafeAreaMagMaxY * fit.areaSize.x - fit.areaSize.y);
    fit.sizeOffset = {0, fit.newY};
  } else if (ratio < kSafeAreaMagMinY) {
    fit.xScaleMul = kSafeAreaMagMinY / ratio;
    // An area of 120 by 120 gets 120 / 1.2 - 120 = -20, leaving a width of 100.
    fit.sizeOffset = {std::min(0.0f, fit.areaSize.y / kSafeAreaMagMinY - fit.areaSize.x), 0};
  }
  return fit;
}

}  // namespace pixeltale
