#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/ui/canvas.h"

namespace engine {

float CanvasScaleFactor(Vec2 screen, Vec2 reference, float match) {
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  float logWidth = std::log(screen.x / reference.x);
  float logHeight = std::log(screen.y / reference.y);
  return std::exp(Lerp(logWidth, logHeight, std::clamp(match, 0.0f, 1.0f)));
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

float CanvasScaler::ScaleFactor() const {
  const Canvas* canvas = GetNode().GetComponent<Canvas>();
  Rect area = canvas ? canvas->ScreenArea() : Rect{};
  return CanvasScaleFactor({area.width, area.height}, referenceResolution, match);
}

void CanvasScaler::RefreshCanvas() {
  if (Canvas* canvas = GetNode().GetComponent<Canvas>()) canvas->UpdateLayout();
}

}  // namespace engine
