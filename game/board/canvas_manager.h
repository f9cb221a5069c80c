#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Canvas;
class CanvasScaler;
class UiRect;
}  // namespace engine

namespace pixeltale {

// Fits the safe-area rectangle into the screen, limits its aspect and publishes the factors the
// scene sizes its cameras with.
class CanvasManager : public engine::Behaviour {
 public:
  // The reference aspect and the accepted range are the constants of screen_adaptation.h.
  engine::Handle<engine::UiRect> safeArea;
  float scale = 1;
  float anchorScaleY = 1;
  float xScaleMul = 1;
  float newY = 1;
  engine::Vec2 safeAreaSize, safeAreaMatchWidthSize, safeAreaMatchHeightSize;

  // Told when the screen changes size, in place of fitting again, so that the scene can
  // adapt in its own order.
  std::function<void()> onScreenChanged;

  // Runs once before the first frame; callable again after the screen changed.
  void Fit();

 protected:
  void OnStart() override { Fit(); }
  void OnUpdate() override;

 private:
  int fittedWidth = 0, fittedHeight = 0;
};

}  // namespace pixeltale
