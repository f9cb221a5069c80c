#pragma once

namespace pixeltale {

// The sideways range of a chapter camera over a background `width` world units wide, for a
// camera seeing `halfView` units either side of its centre. A view wider than the background
// has nowhere to go: it stays on the background's middle.
struct ChapterCameraRange {
  float left;
  float right;

  static ChapterCameraRange For(float halfView, float width) {
    const float half = width / 2;
    if (halfView >= half) return {0, 0};
    return {halfView - half, half - halfView};
  }
  float Clamp(float x) const { return x < left ? left : x > right ? right : x; }
};

}  // namespace pixeltale
