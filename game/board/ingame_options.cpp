#include "engine/ui/toggle.h"
#include "game/puzzle/ingame.h"
#include "game/services/sound_manager.h"

namespace pixeltale {

void Ingame::SetInteractable() {
  engine::Handle<Ingame> self(this);
  if (checkToggle)
    checkToggle->onValueChanged.AddListener([self](bool value) {
      if (self) self->CheckToggle(value);
    });
  if (xToggle)
    xToggle->onValueChanged.AddListener([self](bool value) {
      if (self) self->XToggle(value);
    });
}

// The pens form an exclusive pair: only the one switched on acts; the other's switching off
// is the same click seen twice.
void Ingame::CheckToggle(bool value) {
  if (!value) return;
  SoundManager::Instance().PlaySFX("Button", false, 0);
  bFillCheck = true;
}

void Ingame::XToggle(bool value) {
  if (!value) return;
  SoundManager::Instance().PlaySFX("Button", false, 0);
  bFillCheck = false;
}

}  // namespace pixeltale
