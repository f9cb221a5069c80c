#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace pixeltale {

// What an ending's timeline calls: its sounds, and at its close the way back to the episode it
// was started from, which then knows it comes from an ending.
class AnimationEvent : public engine::Behaviour {
 public:
  engine::Handle<engine::UiImage> _fadeImage;

  void MovePrevScene();
  void PlaySFXOnce(const std::string& key);

  static constexpr float kFadeSeconds = 0.5f;

 private:
  bool bLeaving = false;
};

}  // namespace pixeltale
