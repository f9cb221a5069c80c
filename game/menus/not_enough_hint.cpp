/*
 * Offers a rewarded advert when the hints have run out. Each time it is enabled it sets the
 * message in the current language and asks whether an advert is ready, which decides the button's
 * state. An advert watched to its end adds hints, saves them, closes the popup and then repeats
 * the hint request in the puzzle.
 */
#include "game/menus/not_enough_hint.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/puzzle/ingame.h"
#include "game/services/advert_manager.h"
#include "game/services/sound_manager.h"
#include "game/state/image_info_manager.h"
#include "game/state/language.h"
#include "game/state/user_database.h"
#include "game/ui/localized_text.h"

namespace pixeltale {

namespace {

const LocalizedText kMessage{
    .en = "Not enough hints.",
    .fr = "Conseils insuffisants.",
    .de = "Nicht genug Hinweise.",
    .ja = "ヒントが足りません。",
    .ko = "힌트가 부족합니다.",
    .ru = "Недостаточно намек.",
    .es = "No quedan suficientes pistas.",
};

}  // namespace

void NotEnoughHint::OnEnable() {
  // The method can run more than once, and binding again would make one press act twice.
  if (!bBound) {
    bBound = true;
    engine::Handle<NotEnoughHint> self(this);
    if (closeButton) closeButton->onClick.AddListener([self] {
        if (self) self->CloseButtonEvent();
      });
    if (adButton) adButton->onClick.AddListener([self] {
        if (self) self->AdButtonEvent();
      });
  }
  int language = ImageInfoManager::Instance().GetLanguage();
  if (descText && IsSupportedLanguage(language)) descText->text = kMessage.For(language);
  PrepareAdButton();
}

void NotEnoughHint::PrepareAdButton() {
  engine::Handle<NotEnoughHint> self(this);
  bool bReady = AdvertManager::Instance().IsRewardvideoAdReady([self] {
    if (self) self->ShowAdReady(true);
  });
  // A negative answer greys the button at once; switching it on is left to the callback.
  if (!bReady) ShowAdReady(false);
}

void NotEnoughHint::ShowAdReady(bool bReady) {
  if (adButton) adButton->bInteractable = bReady;
  if (adButtonImage) adButtonImage->sprite = adButtonSprite[bReady ? 0 : 1];
}

void NotEnoughHint::AdButtonEvent() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  engine::Handle<NotEnoughHint> self(this);
  AdvertManager::Instance().ShowReward([self](bool bEarned) {
    if (self) self->OnAdvertClosed(bEarned);
  });
}

void NotEnoughHint::OnAdvertClosed(bool bEarned) {
  if (bEarned) {
    UserDatabase::GetUserData().hint += kReward;
    UserDatabase::SaveUserData(true);
    // Copied, so the closing callback does not reach back into the popup.
    engine::Handle<Ingame> scene = ingame;
    Close([scene] {
      if (scene) scene->HintButtonEvent();
    });
  } else {
    engine::Log::Message("advert closed before its end: no hints earned");
  }
  // Runs after either result, so the button follows whether another advert is ready.
  PrepareAdButton();
}

void NotEnoughHint::CloseButtonEvent() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  Close({});
}

}  // namespace pixeltale
