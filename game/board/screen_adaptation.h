#pragma once

#include "engine/core/math.h"

namespace pixeltale {

// The canvas scaler's match value for a screen: scale by height (1) on squat screens, by width
// (0) on tall ones.
float CanvasMatchFor(int screenWidth, int screenHeight);

// Screen pixels kept free at the bottom: 50, or 100 on screens taller than 1.8 : 1.
float BottomReserve(int screenWidth, int screenHeight);

// Share of the visible width the board spans, doubled: 1.4 on squat screens, else 1.65.
float BoardWidthFactor(int screenWidth, int screenHeight);

// What the safe-area canvas publishes for a fitted safe-area rectangle.
struct SafeAreaFit {
  float match = -1;         // new match value, or -1 when it stays
  engine::Vec2 areaSize;    // safeAreaSize after choosing the match
  engine::Vec2 sizeOffset;  // size delta given to the safe-area rectangle
  float xScaleMul = 1;
  float newY = 1;
};

// ratio = height / width of the fitted safe-area rectangle; matchWidthSize and
// matchHeightSize are its scene size for width and for height matching.
SafeAreaFit FitSafeArea(float ratio, engine::Vec2 matchWidthSize, engine::Vec2 matchHeightSize);

inline constexpr int kSafeAreaAspectX = 42;
inline constexpr int kSafeAreaAspectY = 73;
inline constexpr float kSafeAreaMagMinY = 1.2f;
inline constexpr float kSafeAreaMagMaxY = 2.4f;

}  // namespace pixeltale
