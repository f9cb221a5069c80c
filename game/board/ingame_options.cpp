/*
 * Brings the puzzle screen's toggles and buttons into line with the saved preferences, connects
 * them to their handlers and holds the short handlers that answer a click. SetInteractable does
 * the setup in a fixed order: stored states first, connections second, the option button's growth
 * last. The handlers play the click sound and pass the new value on to the game or the sound
 * manager. The options panel follows its toggle, so closing it from the background means switching
 * that toggle off.
 */
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "game/board/ingame_connect.h"
#include "game/puzzle/ingame.h"
#include "game/services/sound_manager.h"
#include "game/state/preference_keys.h"
#include "game/ui/popup.h"

namespace pixeltale {

namespace {

// Both in seconds: the growth starts half a second after SetInteractable and ends about one second
// after it.
constexpr float kOptionGrowDelay = 0.5f;
constexpr float kOptionGrowSeconds = 0.5f;

// A preference that was never saved reads as 1 and shows as on; a stored value other than 1 shows
// as off.
void Restore(engine::Toggle* toggle, const engine::Preferences& preferences, const char* key) {
  if (toggle) toggle->SetIsOnWithoutNotify(preferences.GetInt(key, 1) == 1);
}

void PlayButtonSound() { SoundManager::Instance().PlaySFX("Button", false, 0); }

}  // namespace

void Ingame::SetInteractable() {
  auto& preferences = GetWorld().GetServices().preferences;
  bool bLives = preferences.GetInt(prefs::kLifeMode, 1) == 1;
  bool bMagnifying = preferences.GetInt(prefs::kMagnifying) == 1;
  if (bMagnifying) {
    GrowMagnifier();
    ShowFocusUnderGlass();
  }
  if (heart) heart->GetNode().SetActive(bLives);

  // Restored before any handler is connected, so that no handler runs for the stored state.
  Restore(bgmToggle.Get(), preferences, prefs::kBgm);
  Restore(sfxToggle.Get(), preferences, prefs::kSfx);
  Restore(autoCheckToggle.Get(), preferences, prefs::kAutoCheck);
  Restore(autoFillToggle.Get(), preferences, prefs::kAutoFill);
  Restore(mapColorToggle.Get(), preferences, prefs::kMapColor);
  Restore(lifeToggle.Get(), preferences, prefs::kLifeMode);
  // Not passed through Restore, whose fallback of 1 would show an unsaved magnifier as on. Using
  // bMagnifying again keeps the toggle in step with the glass grown above.
  if (magnifyToggle) magnifyToggle->SetIsOnWithoutNotify(bMagnifying);
  ShowHintCount();

  engine::Handle<Ingame> self(this);
  Connect(self, checkToggle.Get(), &Ingame::CheckToggle);
  Connect(self, xToggle.Get(), &Ingame::XToggle);
  Connect(self, optionToggle.Get(), &Ingame::OptionToggle);
  Connect(self, optionBackground.Get(), &Ingame::OptionBackgroundButton);
  Connect(self, bgmToggle.Get(), &Ingame::BGMToggle);
  Connect(self, sfxToggle.Get(), &Ingame::SFXToggle);
  Connect(self, autoCheckToggle.Get(), &Ingame::AutoCheckToggle);
  Connect(self, autoFillToggle.Get(), &Ingame::AutoFillToggle);
  Connect(self, mapColorToggle.Get(), &Ingame::MapColorToggle);
  Connect(self, lifeToggle.Get(), &Ingame::LifeToggle);
  Connect(self, magnifyToggle.Get(), &Ingame::MagnifyToggle);
  Connect(self, backButton.Get(), &Ingame::BackButton);
  Connect(self, resetButton.Get(), &Ingame::ResetButton);
  Connect(self, undoButton.Get(), &Ingame::UndoButton);
  Connect(self, redoButton.Get(), &Ingame::RedoButton);
  ConnectControlPad();
  RefreshUndoButtons();

  // The back key waits for this growth to end before it opens the panel.
  if (engine::Toggle* option = optionToggle.Get()) {
    // The tween outlives this call, so it holds a handle and tests it on each use. If the node has
    // gone, the getter answers 1, the end value, and the setter does nothing.
    engine::Handle<engine::Node> button(option->GetNode());
    GetWorld()
        .GetTweens()
        .To<float>(
            *button, [button] { return button ? button->LocalScale().x : 1.0f; },
            [button](float s) {
              if (button) button->SetLocalScale(s);
            },
            1, kOptionGrowSeconds)
        .SetDelay(kOptionGrowDelay)
        .SetEase(engine::Ease::OutBack);
  }
}

// The pens form an exclusive pair: only the one switched on acts; the other's switching off
// is the same click seen twice.
void Ingame::CheckToggle(bool value) {
  if (!value) return;
  PlayButtonSound();
  // ReleaseBoard reads this when the pointer lifts, so the pen in force at release decides the
  // mark, not the one at press.
  bFillCheck = true;
}

void Ingame::XToggle(bool value) {
  if (!value) return;
  PlayButtonSound();
  bFillCheck = false;
}

void Ingame::OptionToggle(bool value) {
  PlayButtonSound();
  if (!options) return;
  if (value)
    options->Open({});
  else
    options->Close({});
}

void Ingame::OptionBackgroundButton() {
  // Goes through the toggle and not straight to the panel, so that the toggle's state and the
  // panel cannot drift apart; OptionToggle then does the closing.
  if (optionToggle) optionToggle->SetIsOn(false);
}

void Ingame::BGMToggle(bool value) {
  PlayButtonSound();
  SoundManager::Instance().SetBGMOnOff(value);
}

void Ingame::SFXToggle(bool value) {
  // The click is requested while the old setting still holds, both when effects go on and when
  // they go off.
  PlayButtonSound();
  SoundManager::Instance().SetSFXOnOff(value);
}

void Ingame::AutoCheckToggle(bool value) {
  PlayButtonSound();
  OnAutoCheckChanged(value);
}

void Ingame::AutoFillToggle(bool value) {
  PlayButtonSound();
  OnAutoFillChanged(value);
}

void Ingame::MapColorToggle(bool value) {
  PlayButtonSound();
  OnMapColorChanged(value);
}

void Ingame::LifeToggle(bool value) {
  PlayButtonSound();
  OnLifeModeChanged(value);
}

// Looked up by tag on first use and kept in uiCamera. If no tagged node or camera component is
// found the result is null, and the next call searches again.
engine::Camera* Ingame::UICamera() {
  if (!uiCamera)
    if (engine::Node* tagged = GetWorld().FindByTag("UI Camera")) uiCamera = tagged->GetComponent<engine::Camera>();
  return uiCamera.Get();
}

}  // namespace pixeltale
