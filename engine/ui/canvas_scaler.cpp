/*
 * Works out how many screen pixels a canvas unit takes from the screen area and a reference
 * resolution. Each setter stores its value and then has the canvas lay out again, which reads the
 * factor back through ScaleFactor.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/ui/canvas.h"

namespace engine {

float CanvasScaleFactor(Vec2 screen, Vec2 reference, float match) {
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  float logWidth = std::log(screen.x / reference.x);
  float logHeight = std::log(screen.y / reference.y);
  // A 2160 x 1920 screen on a 1080 x 1920 reference has ratios 2 and 1: match 0 gives 2, match 1
  // gives 1, and 0.5 gives the square root of 2, about 1.41.
  return std::exp(Lerp(logWidth, logHeight, std::clamp(match, 0.0f, 1.0f)));
}

float ShortSideScaleFactor(Vec2 screen, Vec2 reference) {
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  // A 1920 x 1080 screen on a 1080 x 1920 reference gives 1080 / 1080 = 1, so turning the device
  // leaves the scale alone.
  return std::min(screen.x, screen.y) / std::min(reference.x, reference.y);
}

void CanvasScaler::SetReferenceResolution(Vec2 value) {
  if (value.x <= 0 || value.y <= 0) {
    Log::Warning("canvas scaler: reference resolution ", value.x, " x ", value.y, " ignored");
    return;
  }
  referenceResolution = value;
  RefreshCanvas();
}

void CanvasScaler::SetMatch(float value) {
  match = std::clamp(value, 0.0f, 1.0f);
  RefreshCanvas();
}

void CanvasScaler::SetMatchShortSide(bool value) {
  bMatchShortSide = value;
  RefreshCanvas();
}

float CanvasScaler::ScaleFactor() const {
  const Canvas* canvas = GetNode().GetComponent<Canvas>();
  Rect area = canvas ? canvas->ScreenArea() : Rect{};
  Vec2 screen{area.width, area.height};
  return bMatchShortSide ? ShortSideScaleFactor(screen, referenceResolution)
                         : CanvasScaleFactor(screen, referenceResolution, match);
}

void CanvasScaler::RefreshCanvas() {
  if (Canvas* canvas = GetNode().GetComponent<Canvas>()) canvas->UpdateLayout();
}

}  // namespace engine
