#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class UiImage;
}  // namespace engine

namespace pixeltale {

// An ending of a story part: fades in and plays its timeline, which leads back by itself (see
// AnimationEvent).
class Ending : public engine::Behaviour {
 public:
  engine::Handle<engine::UiImage> fadeImage;
  engine::Handle<engine::Animator> animator;  // disabled until the fade-in ends

  static constexpr float kFadeSeconds = 0.5f;

 protected:
  void OnStart() override;
};

}  // namespace pixeltale
