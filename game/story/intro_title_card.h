#pragma once

#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class UiGraphic;
}  // namespace engine

namespace pixeltale {

// The intros fade the title card as one image; the pictures and words drawn on it take the
// card's alpha (times their own) every frame, after the tweens have moved it.
class IntroTitleCard : public engine::Behaviour {
 public:
  engine::Handle<engine::UiGraphic> card;

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  std::vector<std::pair<engine::Handle<engine::UiGraphic>, float>> parts;
};

}  // namespace pixeltale
