#pragma once

#include <array>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/board/ui_auto_adjust.h"

namespace engine {
class Button;
class Toggle;
class UiImage;
}  // namespace engine

namespace pixeltale {

class Popup;

// The button bar of an episode scene: an options toggle that folds the scene's option buttons
// out and in (sound, music, the story menu, home).
class BasedUI : public UIAutoAdjust {
 public:
  engine::Handle<engine::Toggle> optionToggle;
  engine::Handle<Popup> optionUIs;
  engine::Handle<engine::Button> chapterButton;
  engine::Handle<Popup> dreamy;
  // [0] on, [1] off; shown in the toggle's second child image.
  std::array<engine::Sprite, 2> soundOnOffSprites;
  std::array<engine::Sprite, 2> musicOnOffSprites;
  engine::Handle<engine::Toggle> soundToggle;
  engine::Handle<engine::Toggle> musicToggle;
  engine::Handle<engine::Button> homeButton;
  engine::Handle<engine::UiImage> fadeImage;

  void OptionToggle(bool bOn);
  void ChapterButton();
  void SoundToggle(bool bOn);
  void MusicToggle(bool bOn);
  void HomeButton();

 protected:
  void OnControllerStart() override;

 private:
  bool bLeaving = false;
};

}  // namespace pixeltale
