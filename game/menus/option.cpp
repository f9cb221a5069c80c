/*
 * Runs the settings panel: sound and music switches, language, sign-in, achievements, how-to,
 * terms and the game reset. Start-up first shows the stored state and then binds the handlers, so
 * restoring the toggles does not count as a press. Language and cloud setup are pages that replace
 * the settings, and the back button swaps them in again. Sign-in results come back through
 * callbacks that redraw the social and award buttons and decide what the next press of the social
 * button does.
 */
#include "game/menus/option.h"

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "game/menus/cloud_setup.h"
#include "game/menus/confirm_popup.h"
#include "game/menus/gdpr_translation_data.h"
#include "game/menus/progress_reset.h"
#include "game/menus/terms_reader.h"
#include "game/services/achievements.h"
#include "game/services/cloud_choice.h"
#include "game/services/sign_in.h"
#include "game/services/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/image_info_manager.h"
#include "game/state/language.h"
#include "game/state/preference_keys.h"
#include "game/state/scene_names.h"
#include "game/state/user_database.h"

namespace pixeltale {

namespace {

const engine::Color kGreyedOut{0.25f, 0.25f, 0.25f, 1};

const LocalizedText kResetQuestion{
    .en = "Reset the game?",
    .fr = "Réinitialiser le jeu\u00a0?",
    .de = "Spiel zurücksetzen?",
    .ja = "ゲームを初期化しますか？",
    .ko = "게임을 초기화 하시겠습니까?",
    .ru = "Перезагрузить игру?",
    .es = "¿Reiniciar el juego?",
};

void PlayButton() { SoundManager::Instance().PlaySFX("Button", false, 0); }

// Children are found by fixed position: 1 is the icon of the social and award buttons, 2 the
// on/off picture of a toggle. Reordering them in the scene breaks the lookup. The result may be
// null.
engine::UiImage* ChildImage(engine::Node& node, int index) {
  engine::Node* child = node.Child(index);
  return child ? child->GetComponent<engine::UiImage>() : nullptr;
}

void ShowSprite(engine::UiImage* image, const engine::Sprite& sprite) {
  if (!image) return;
  image->sprite = sprite;
  // An empty sprite has no size of its own, so the image keeps its old one.
  if (sprite) image->SetNativeSize();
}

}  // namespace

void Option::OnStart() {
  auto& preferences = GetWorld().GetServices().preferences;
  // Shown before the handlers are bound, so setting them up plays no sound.
  if (_soundToggle) _soundToggle->SetIsOnWithoutNotify(preferences.GetInt(prefs::kSfx, 1) == 1);
  // Without a stored value the setting reads as 1, which means on.
  if (_musicToggle) _musicToggle->SetIsOnWithoutNotify(preferences.GetInt(prefs::kBgm, 1) == 1);
  ShowSwitch(_soundToggle.Get(), soundOnOffSprites, _soundToggle && _soundToggle->IsOn());
  ShowSwitch(_musicToggle.Get(), musicOnOffSprites, _musicToggle && _musicToggle->IsOn());
  // The scene tints the icon; an open entry shows it in that tint again.
  if (_awardButton)
    if (engine::UiImage* mark = ChildImage(_awardButton->GetNode(), 1)) awardIconColour = mark->color;
  // Must follow the reading of the tint above: both branches recolour the award icon, and a greyed
  // icon would otherwise be remembered as its open colour.
  if (SignIn::Current().IsAuthenticated())
    ShowSignedIn();
  else
    ShowSignedOut();
  RefreshServiceText();
  int language = ImageInfoManager::Instance().GetLanguage();
  for (const LanguageToggle& entry : _languageToggleList)
    if (entry.toggle) entry.toggle->SetIsOnWithoutNotify(entry.code == language);
  Bind();
  engine::Handle<Option> self(this);
  if (_cloudSetup) {
    _cloudSetup->signIn = [self](std::function<void(bool)> done) {
      if (!self) return;
      // The setup page gets the result first. Only a successful sign-in returns to the settings;
      // after a failure the page stays open for another try.
      self->SignInNow([self, done](bool bSignedIn) {
        if (done) done(bSignedIn);
        if (self && bSignedIn) self->BackButton();
      });
    };
    _cloudSetup->turnedOff = [self] {
      if (!self) return;
      // Turning the cloud copy off also ends automatic sign-in and forgets an earlier failure, so
      // the social button starts over as for a signed-out player.
      self->GetWorld().GetServices().preferences.SetInt(prefs::kAutoLogin, 0);
      self->bOfferCloudSetup = false;
      self->ShowSignedOut();
    };
  }
  if (_confirmPopup)
    _confirmPopup->ConfirmButtonEvent([self] {
      if (self) self->ResetGame();
    });
}

// The two helpers take a member function and call it through a handle, so an event that comes
// after the panel has gone is ignored. Missing buttons and toggles are skipped.
void Option::Bind() {
  engine::Handle<Option> self(this);
  auto click = [self](engine::Button* button, void (Option::*handler)()) {
    if (button)
      button->onClick.AddListener([self, handler] {
        if (self) (self.Get()->*handler)();
      });
  };
  auto change = [self](engine::Toggle* toggle, void (Option::*handler)(bool)) {
    if (toggle)
      toggle->onValueChanged.AddListener([self, handler](bool bOn) {
        if (self) (self.Get()->*handler)(bOn);
      });
  };
  change(_soundToggle.Get(), &Option::SoundToggle);
  change(_musicToggle.Get(), &Option::MusicToggle);
  click(_socialButton.Get(), &Option::SocialButton);
  click(_awardButton.Get(), &Option::AwardButton);
  click(_howToButton.Get(), &Option::HowToButton);
  click(_languageButton.Get(), &Option::LanguageButton);
  click(_backButton.Get(), &Option::BackButton);
  click(_serviceButton.Get(), &Option::ServiceButton);
  click(_resetButton.Get(), &Option::ResetButton);
  for (const LanguageToggle& entry : _languageToggleList)
    if (entry.toggle)
      entry.toggle->onValueChanged.AddListener([self, code = entry.code](bool bOn) {
        if (self) self->LanguageToggleChanged(code, bOn);
      });
}

// Sprite 0 is the on picture and sprite 1 the off picture.
void Option::ShowSwitch(engine::Toggle* toggle, const std::array<engine::Sprite, 2>& sprites, bool bOn) {
  if (toggle) ShowSprite(ChildImage(toggle->GetNode(), 2), sprites[bOn ? 0 : 1]);
}

void Option::SoundToggle(bool bOn) {
  // The click is requested before the new setting is applied, so it is played under the old one.
  PlayButton();
  SoundManager::Instance().SetSFXOnOff(bOn);
  ShowSwitch(_soundToggle.Get(), soundOnOffSprites, bOn);
}

void Option::MusicToggle(bool bOn) {
  PlayButton();
  SoundManager::Instance().SetBGMOnOff(bOn);
  ShowSwitch(_musicToggle.Get(), musicOnOffSprites, bOn);
}

// Also enables the social button again, which SignInNow disables during an attempt. Of the
// _logInOutSprites, 0 is signed out, 1 signed in and 2 an attempt under way.
void Option::ShowSignedOut() {
  if (_socialButton) {
    _socialButton->GetNode().SetActive(true);
    _socialButton->bInteractable = true;
    ShowSprite(ChildImage(_socialButton->GetNode(), 1), _logInOutSprites[0]);
  }
  ShowSocialCaption(signInCaption);
  // Achievements the game keeps itself are a guest's too.
  ShowAwardButton(Achievements::Current().IsShownToGuests());
}

void Option::ShowSignedIn() {
  // Where the place can be chosen, the entry stays to change or turn off the cloud copy.
  bool bKeepEntry = _cloudSetup && CanChooseCloudPlace();
  if (_socialButton) {
    // Where the cloud place cannot be chosen, the entry has no further use after sign-in and
    // disappears.
    _socialButton->GetNode().SetActive(bKeepEntry);
    _socialButton->bInteractable = true;
    ShowSprite(ChildImage(_socialButton->GetNode(), 1), _logInOutSprites[1]);
  }
  ShowSocialCaption(bKeepEntry ? cloudCaption : signInCaption);
  ShowAwardButton(true);
}

void Option::ShowSocialCaption(const LocalizedText& text) {
  engine::Node* caption = _socialButton ? _socialButton->GetNode().Child(0) : nullptr;
  if (LocalizedLabel* label = caption ? caption->GetComponent<LocalizedLabel>() : nullptr) {
    label->text = text;
    label->Refresh();
  }
}

// The icon's colour follows the button's state: the scene's own tint when open, dark grey when
// closed.
void Option::ShowAwardButton(bool bOpen) {
  if (!_awardButton) return;
  _awardButton->bInteractable = bOpen;
  if (engine::UiImage* mark = ChildImage(_awardButton->GetNode(), 1)) mark->color = bOpen ? awardIconColour : kGreyedOut;
}

void Option::SocialButton() {
  PlayButton();
  SignIn& service = SignIn::Current();
  // Opens the setup page if there is no sign-in service, the last attempt failed or the player is
  // already signed in. A signed-out player with a working service signs in directly at the first
  // press; if that is refused, the next press opens the page.
  if (CanOpenCloudSetup() && (!service.IsAvailable() || bOfferCloudSetup || service.IsAuthenticated())) {
    OpenCloudSetup();
    return;
  }
  if (!service.IsAvailable()) {
    // Storing the choice would only retry, at every start, a sign-in that cannot work here.
    ShowNotice(noServiceText);
    return;
  }
  SignInNow({});
}

bool Option::CanOpenCloudSetup() const { return _cloudSetup && _cloudPage && CanChooseCloudPlace(); }

void Option::OpenCloudSetup() {
  if (!CanOpenCloudSetup()) return;
  _cloudSetup->Show();
  OpenPage(_cloudPage.Get());
}

void Option::SignInNow(std::function<void(bool bSignedIn)> done) {
  // Stored before the result is known, and a failure does not clear it.
  GetWorld().GetServices().preferences.SetInt(prefs::kAutoLogin, 1);
  if (_socialButton) {
    ShowSprite(ChildImage(_socialButton->GetNode(), 1), _logInOutSprites[2]);
    // Stays disabled until the callback redraws the button, so a second press cannot start another
    // attempt meanwhile.
    _socialButton->bInteractable = false;
  }
  engine::Handle<Option> self(this);
  SignIn::Current().AuthenticateUser([self, done](bool bSuccess) {
    if (!self) return;
    // A place that refused the player is offered for correcting at the next press.
    self->bOfferCloudSetup = !bSuccess;
    // The caller hears the result before the buttons are redrawn. The function is empty when the
    // attempt came from the social button.
    if (done) done(bSuccess);
    if (!bSuccess) {
      self->ShowSignedOut();
      return;
    }
    self->ShowSignedIn();
    // Loading may change which awards are held, so the shelf is rebuilt after it ends, whatever
    // result it reports.
    SignIn::Current().LoadFromCloud([self](bool) {
      if (self && self->rebuildAwardShelf) self->rebuildAwardShelf();
    });
  });
}

void Option::AwardButton() {
  PlayButton();
  if (!Achievements::Current().ShowAchievements()) ShowNotice(noServiceText);
}

void Option::HowToButton() {
  PlayButton();
  GameManager& game = GameManager::Instance();
  // The scene names are set before the load, so they are in place when the how-to scene starts.
  game.PrevSceneName = "";
  game.DestSceneName = scenes::kMain;
  GetWorld().LoadScene(scenes::kHowTo);
}

void Option::LanguageButton() {
  PlayButton();
  OpenPage(_languageToggles.Get());
}

// A second page takes the settings' place, with the way back to them.
void Option::OpenPage(Popup* page) {
  if (_optionToggles) _optionToggles->Off();
  if (page) page->Open({});
  if (_backButton) _backButton->GetNode().SetActive(true);
}

// Turns off both possible pages without tracking which one is open. It also runs after a
// successful sign-in from the cloud page.
void Option::BackButton() {
  PlayButton();
  if (_languageToggles) _languageToggles->Off();
  if (_cloudPage) _cloudPage->Off();
  if (_optionToggles) _optionToggles->Open({});
  if (_backButton) _backButton->GetNode().SetActive(false);
}

void Option::LanguageToggleChanged(int code, bool bOn) {
  // Choosing another language also switches the old toggle off; ignoring that event leaves one
  // sound and one language change.
  if (!bOn) return;
  PlayButton();
  ImageInfoManager::Instance().SetLanguage(code);
  RefreshServiceText();
}

// Without a table the old text stays, while a table that lacks the entry empties it.
void Option::RefreshServiceText() {
  const GDPRTranslationData* table = GDPRTranslationData::Instance();
  if (!_serviceText || !table) return;
  _serviceText->text = table->GetText("Service").value_or("");
}

void Option::ServiceButton() {
  PlayButton();
  if (termsReader) termsReader->Show(TermsDocument::Service);
}

void Option::ResetButton() {
  int language = ImageInfoManager::Instance().GetLanguage();
  // The question is set at each press, so it follows a language changed since the last time.
  if (_confirmPopup && IsSupportedLanguage(language)) _confirmPopup->DescString(kResetQuestion.For(language));
  PlayButton();
  if (_confirmPopup) {
    _confirmPopup->GetNode().SetActive(true);
    _confirmPopup->Open({});
  }
}

void Option::ResetGame() {
  PlayButton();
  // The main scene is loaded only if the reset reports success; otherwise the player stays here.
  if (ResetProgress(GetWorld().GetServices().preferences)) GetWorld().LoadScene(scenes::kMain);
}

void Option::ShowNotice(const LocalizedText& text) {
  if (!notice) return;
  if (noticeText) noticeText->text = text.For(ImageInfoManager::Instance().GetLanguage());
  notice->SetActive(true);
  // A second notice shows for its full time.
  CancelCall(noticeCall);
  // Holds a copy of the notice's handle and not the panel, and tests it when the time is up.
  noticeCall = CallLater(kNoticeSeconds, [shown = notice] {
    if (shown) shown->SetActive(false);
  });
}

}  // namespace pixeltale
