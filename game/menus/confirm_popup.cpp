/*
 * Puts a question and an action on a popup; setting a new action drops all listeners the confirm
 * button had.
 */
#include "game/menus/confirm_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/services/sound_manager.h"

namespace pixeltale {

void ConfirmPopup::DescString(const std::string& question) {
  if (_descText) _descText->text = question;
}

void ConfirmPopup::ConfirmButtonEvent(std::function<void()> action) {
  engine::Button* button = _confirmButton.Get();
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(action));
  engine::Handle<engine::Button> self(button);
  // The handle keeps this from touching a button that the action's own work has already destroyed.
  button->onClick.AddListener([self] {
    if (self) self->bInteractable = false;
  });
}

void ConfirmPopup::CloseButton() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  Close({});
}

}  // namespace pixeltale
