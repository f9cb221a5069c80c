#pragma once

#include <array>
#include <functional>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/ui/localized_text.h"
#include "game/ui/popup.h"

namespace engine {
class Button;
class Label;
class Node;
class Toggle;
}  // namespace engine

namespace pixeltale {

class CloudSetup;
class ConfirmPopup;
class TermsReader;

// The hub's options panel: sound and music, the interface language (on a second page), sign-in
// and achievements, the how-to pages, the terms and the reset of the player's progress.
class Option : public Popup {
 public:
  // Language toggles in the order they are shown, each with the code it sets.
  struct LanguageToggle {
    int code = 0;
    engine::Handle<engine::Toggle> toggle;
  };

  // [0] on, [1] off; shown in the toggle's third child image.
  std::array<engine::Sprite, 2> soundOnOffSprites;
  std::array<engine::Sprite, 2> musicOnOffSprites;
  engine::Handle<engine::Toggle> _soundToggle;
  engine::Handle<engine::Toggle> _musicToggle;
  // Its second child image shows [0] signed out, [2] signing in.
  engine::Handle<engine::Button> _socialButton;
  std::array<engine::Sprite, 3> _logInOutSprites;
  engine::Handle<engine::Button> _howToButton;
  engine::Handle<engine::Button> _languageButton;
  engine::Handle<engine::Button> _awardButton;
  engine::Handle<engine::Button> _resetButton;
  engine::Handle<engine::Button> _serviceButton;
  engine::Handle<engine::Button> _backButton;
  engine::Handle<engine::Label> _serviceText;
  engine::Handle<Popup> _optionToggles;
  engine::Handle<Popup> _languageToggles;
  // Where the cloud copy is kept; opened by the sign-in entry while there is no place to sign
  // in to, or after signing in to it failed.
  engine::Handle<Popup> _cloudPage;
  engine::Handle<CloudSetup> _cloudSetup;
  std::array<LanguageToggle, 7> _languageToggleList;
  engine::Handle<ConfirmPopup> _confirmPopup;
  engine::Handle<TermsReader> termsReader;
  // Rebuilds the hub's award shelf once a cloud save has been loaded after a sign-in.
  std::function<void()> rebuildAwardShelf;
  // A short line for what this device cannot do (sign-in, achievements without a service).
  engine::Handle<engine::Node> notice;
  engine::Handle<engine::Label> noticeText;
  LocalizedText noServiceText;
  // The sign-in entry's caption, and the one it shows once signed in to a place the player chose.
  LocalizedText signInCaption;
  LocalizedText cloudCaption;

  static constexpr float kNoticeSeconds = 2.5f;
  engine::Color awardIconColour = engine::Color::White();

  void SoundToggle(bool bOn);
  void MusicToggle(bool bOn);
  void SocialButton();
  void AwardButton();
  void HowToButton();
  void LanguageButton();
  void BackButton();
  void LanguageToggleChanged(int code, bool bOn);
  void ServiceButton();
  void ResetButton();
  // Whether this panel has the cloud-save page and this build lets the player choose a place.
  bool CanOpenCloudSetup() const;
  // Shows the cloud-save page in the settings' place.
  void OpenCloudSetup();
  // The confirmation's action: a fresh start that keeps the endings seen and the hints owned.
  void ResetGame();

 protected:
  void OnStart() override;

 private:
  void ShowSwitch(engine::Toggle* toggle, const std::array<engine::Sprite, 2>& sprites, bool bOn);
  void ShowSignedOut();
  void ShowAwardButton(bool bOpen);
  void ShowSignedIn();
  void ShowNotice(const LocalizedText& text);
  void ShowSocialCaption(const LocalizedText& text);
  void OpenPage(Popup* page);
  void SignInNow(std::function<void(bool bSignedIn)> done);
  void Bind();
  void RefreshServiceText();

  engine::TaskId noticeCall = 0;
  bool bOfferCloudSetup = false;
};

}  // namespace pixeltale
