/*
 * Wires the option bar of an episode scene and keeps its toggles in step with the stored settings.
 * At start the saved music and sound states are put into the toggles, then listeners are attached
 * that forward to the public handlers. The sound and music handlers pass the new state to
 * SoundManager and swap the toggle's mark. The home button fades out and loads the main scene,
 * with bLeaving letting only the first press through.
 */
#include "game/story/chapter_menu_bar.h"

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "game/services/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/preference_keys.h"
#include "game/state/scene_names.h"
#include "game/story/chapter.h"
#include "game/ui/popup.h"

namespace pixeltale {

namespace {

void PlayButton() { SoundManager::Instance().PlaySFX("Button", false, 0); }

void ShowMark(engine::Toggle* toggle, const std::array<engine::Sprite, 2>& sprites, bool bOn) {
  engine::Node* child = toggle ? toggle->GetNode().Child(1) : nullptr;
  auto* mark = child ? child->GetComponent<engine::UiImage>() : nullptr;
  if (!mark) return;
  mark->sprite = sprites[bOn ? 0 : 1];
  // The on and off sprites may differ in size, so the image is refitted after the swap.
  if (mark->sprite) mark->SetNativeSize();
}

}  // namespace

void BasedUI::OnControllerStart() {
  const auto& preferences = GetWorld().GetServices().preferences;
  // Only a stored 1 counts as on.
  const bool bMusic = preferences.GetInt(prefs::kBgm) == 1;
  const bool bSound = preferences.GetInt(prefs::kSfx) == 1;
  // Set without notifying, so loading the scene neither plays the click nor sends the states back
  // to SoundManager.
  if (musicToggle) musicToggle->SetIsOnWithoutNotify(bMusic);
  if (soundToggle) soundToggle->SetIsOnWithoutNotify(bSound);
  ShowMark(musicToggle.Get(), musicOnOffSprites, bMusic);
  ShowMark(soundToggle.Get(), soundOnOffSprites, bSound);

  engine::Handle<BasedUI> self(this);
  auto change = [self](engine::Toggle* toggle, void (BasedUI::*handler)(bool)) {
    if (toggle)
      toggle->onValueChanged.AddListener([self, handler](bool bOn) {
        if (self) (self.Get()->*handler)(bOn);
      });
  };
  auto click = [self](engine::Button* button, void (BasedUI::*handler)()) {
    if (button)
      button->onClick.AddListener([self, handler] {
        if (self) (self.Get()->*handler)();
      });
  };
  change(optionToggle.Get(), &BasedUI::OptionToggle);
  change(soundToggle.Get(), &BasedUI::SoundToggle);
  change(musicToggle.Get(), &BasedUI::MusicToggle);
  click(chapterButton.Get(), &BasedUI::ChapterButton);
  click(homeButton.Get(), &BasedUI::HomeButton);
}

void BasedUI::OptionToggle(bool bOn) {
  PlayButton();
  if (!optionUIs) return;
  if (bOn) {
    // The popup's node is made active before the popup is asked to open.
    optionUIs->GetNode().SetActive(true);
    optionUIs->Open({});
  } else {
    optionUIs->Close({});
  }
}

void BasedUI::ChapterButton() {
  PlayButton();
  if (dreamy) dreamy->Open({});
}

void BasedUI::SoundToggle(bool bOn) {
  PlayButton();
  SoundManager::Instance().SetSFXOnOff(bOn);
  ShowMark(soundToggle.Get(), soundOnOffSprites, bOn);
}

void BasedUI::MusicToggle(bool bOn) {
  PlayButton();
  SoundManager::Instance().SetBGMOnOff(bOn);
  ShowMark(musicToggle.Get(), musicOnOffSprites, bOn);
}

void BasedUI::HomeButton() {
  if (bLeaving) return;
  bLeaving = true;
  PlayButton();
  engine::World* world = &GetWorld();
  // The previous scene name is cleared only when the fade is over, and the callback needs just the
  // world, not this bar.
  FadeCoverThen(*world, fadeImage.Get(), [world] {
    GameManager::Instance().PrevSceneName.clear();
    world->LoadScene(scenes::kMain);
  });
}

}  // namespace pixeltale
