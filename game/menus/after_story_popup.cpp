/*
 * Puts a given text into the popup's label, if there is one, and closes with a click sound.
 */
#include "game/menus/after_story_popup.h"

#include "engine/ui/label.h"
#include "game/services/sound_manager.h"

namespace pixeltale {

void AfterStoryPopup::DescString(const std::string& text) {
  if (_descText) _descText->text = text;
}

void AfterStoryPopup::CloseButton() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  Close({});
}

}  // namespace pixeltale
