#pragma once

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"

namespace engine {
class Node;
class UiImage;
}  // namespace engine

namespace pixeltale {

// The shared show-and-hide animation of every panel that opens over a screen: an optional
// dimming backdrop whose alpha fades, and boards that zoom in one after another. Each call
// first stops the boards' running animations, so the latest call always wins.
class Popup : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  float startValue = 0;
  float endValue = 1;
  float backgoundAlpha = 0.75f;
  engine::Handle<engine::UiImage> backgroundImage;
  // Zoom-in order; closing runs the other way round.
  std::vector<engine::Handle<engine::Node>> boardList;

  // Runs `action` (may be empty) once the last board has zoomed in.
  virtual void Open(Action action);
  // Runs `action` once board 0, the last to shrink, has shrunk, then hides the popup.
  virtual void Close(Action action);
  // Hidden at once: no animation, no callback.
  virtual void Off();

  static constexpr float kDuration = 0.3f;
  static constexpr float kStagger = 0.1f;

 private:
  engine::Tween& ScaleBoard(engine::Node& board, float scale, float delay, engine::Ease ease);
  void FadeBackground(float alpha, bool bUnscaled);
};

}  // namespace pixeltale
