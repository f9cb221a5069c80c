#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace pixeltale {

// The short splash of every run after the first: the title card, then on to the hub.
class Intro2 : public engine::Behaviour {
 public:
  engine::Handle<engine::UiImage> splashImage;

  static constexpr float kSplashDelay = 0.5f;

 protected:
  void OnStart() override;
};

}  // namespace pixeltale
