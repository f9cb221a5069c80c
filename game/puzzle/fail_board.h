#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Button;
class UiImage;
}  // namespace engine

namespace pixeltale {

// The board shown when the last life is lost: back to the list or try the puzzle again. It
// starts working when the puzzle scene activates it.
class FailBoard : public engine::Behaviour {
 public:
  std::vector<engine::Sprite> sizeTextSprites;  // badges of "10", "15", "20"
  engine::Handle<engine::UiImage> sizeTextImage;
  engine::Handle<engine::UiImage> failTextImage;
  engine::Handle<engine::Button> listButton;
  engine::Handle<engine::Button> retryButton;

  void ListButton();
  void RetryButton();

  static constexpr float kFailTextFadeSeconds = 0.5f;

 protected:
  void OnStart() override;
};

}  // namespace pixeltale
