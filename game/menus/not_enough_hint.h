#pragma once

#include <array>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/ui/popup.h"

namespace engine {
class Button;
class Label;
class UiImage;
}  // namespace engine

namespace pixeltale {

class Ingame;

// Over the puzzle when the player asks for a hint with none left: it offers a rewarded advert,
// which pays kReward hints and spends one of them at once.
class NotEnoughHint : public Popup {
 public:
  static constexpr int kReward = 2;

  engine::Handle<Ingame> ingame;
  engine::Handle<engine::Button> closeButton;
  engine::Handle<engine::Label> descText;
  // [0] an advert is ready, [1] none is.
  std::array<engine::Sprite, 2> adButtonSprite;
  engine::Handle<engine::UiImage> adButtonImage;
  engine::Handle<engine::Button> adButton;

  void CloseButtonEvent();
  void AdButtonEvent();

 protected:
  void OnEnable() override;

 private:
  void PrepareAdButton();
  void ShowAdReady(bool bReady);
  void OnAdvertClosed(bool bEarned);

  bool bBound = false;
};

}  // namespace pixeltale
