/*
 * Drives the hub menu through its toggles: each change of a toggle runs a handler that opens or
 * closes the matching popup. Code that wants something closed, such as BackKey or the Off methods,
 * switches the toggle off and leaves the closing to that handler, so toggles and panels stay in
 * step. The kIntro preference guides the pointing hands of the first run.
 */
#include "game/menus/main_ui.h"

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/services/sound_manager.h"
#include "game/state/preference_keys.h"
#include "game/ui/popup.h"
#include "game/ui/tweens.h"

namespace pixeltale {

namespace {

constexpr float kPopInSeconds = 0.3f;
constexpr float kCenterTurnSeconds = 0.5f;
constexpr float kHandPulseSeconds = 1;

void PlayButton() { SoundManager::Instance().PlaySFX("Button", false, 0); }

}  // namespace

void MainUI::OnControllerStart() {
  engine::Handle<MainUI> self(this);
  auto bind = [self](engine::Toggle* toggle, void (MainUI::*handler)(bool)) {
    // The toggle may outlive this object, so the listener tests its handle before calling the
    // handler.
    if (toggle)
      toggle->onValueChanged.AddListener([self, handler](bool bOn) {
        if (self) (self.Get()->*handler)(bOn);
      });
  };
  bind(_mainToggle.Get(), &MainUI::MainToggle);
  bind(_optionToggle.Get(), &MainUI::OptionToggle);
  bind(_journyToggle.Get(), &MainUI::JournyToggle);
  bind(_dreamyToggle.Get(), &MainUI::DreamyToggle);

  auto& preferences = GetWorld().GetServices().preferences;
  // Only a stored 0 starts the first-run hints; an absent key reads as -1. Raising it to 1 here
  // means the first hand is shown once, while MainToggle and Journy go on to act on the 1.
  if (preferences.GetInt(prefs::kIntro, -1) == 0) {
    preferences.SetInt(prefs::kIntro, 1);
    PulseHand(_fingerImage[0].Get());
  }
  if (_mainToggle) {
    engine::Node& toggleNode = _mainToggle->GetNode();
    // Starts from nothing so that the tween has a pop to show; OutBack overshoots the full size
    // briefly before settling.
    toggleNode.SetLocalScale(0);
    tweens::ScaleTo(GetWorld(), toggleNode, 1, kPopInSeconds).SetEase(engine::Ease::OutBack);
  }
}

void MainUI::OnUpdate() {
  if (GetWorld().GetServices().input.KeyDown(engine::Key::Escape)) BackKey();
}

void MainUI::PulseHand(engine::UiImage* hand) {
  if (!hand) return;
  hand->GetNode().SetActive(true);
  // An earlier pulse loops forever, so it is stopped first; two tweens would otherwise fight over
  // the same alpha.
  GetWorld().GetTweens().Kill(*hand);
  hand->color = engine::Color::White().WithAlpha(0);
  // Yoyo runs the fade there and back, so one full pulse from transparent to opaque and back takes
  // 2 seconds.
  tweens::FadeAlpha(GetWorld(), *hand, 1, kHandPulseSeconds).SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo);
}

void MainUI::MainToggle(bool bOn) {
  PlayButton();
  if (bOn) {
    if (GetWorld().GetServices().preferences.GetInt(prefs::kIntro, -1) == 1) {
      // The first hand has done its work once the menu is open, and the second takes over until
      // the story toggle is switched on.
      if (_fingerImage[0]) _fingerImage[0]->GetNode().SetActive(false);
      PulseHand(_fingerImage[1].Get());
    }
    if (_toggleCenterImage) tweens::RotateTo(GetWorld(), *_toggleCenterImage, -45, kCenterTurnSeconds);
    if (_mainToggles) _mainToggles->Open(nullptr);
    return;
  }
  // The sub-toggles go off before the menu folds, so no panel stays open without a menu around it.
  SwitchOff(_optionToggle.Get());
  SwitchOff(_journyToggle.Get());
  SwitchOff(_dreamyToggle.Get());
  if (_mainToggles) _mainToggles->Close(nullptr);
  if (_toggleCenterImage) tweens::RotateTo(GetWorld(), *_toggleCenterImage, 0, kCenterTurnSeconds);
}

// Shared by the three sub-toggles. Opening one panel turns the other two off first, so one is open
// at a time; then the mark on the toggle's second child is changed to match.
void MainUI::SubToggle(engine::Toggle* toggle, Popup* panel, bool bOn) {
  PlayButton();
  if (bOn) {
    for (Popup* other : {option.Get(), journy.Get(), dreamy.Get()})
      if (other && other != panel) other->Off();
    if (panel) panel->Open(nullptr);
  } else if (panel) {
    panel->Close(nullptr);
  }
  if (!toggle) return;
  if (engine::Node* markNode = toggle->GetNode().Child(1))
    if (auto* mark = markNode->GetComponent<engine::UiImage>()) {
      mark->sprite = _markSprites[bOn ? 0 : 1];
      // The two marks may differ in size, so the image takes the size of its new sprite.
      if (mark->sprite) mark->SetNativeSize();
    }
}

void MainUI::OptionToggle(bool bOn) { SubToggle(_optionToggle.Get(), option.Get(), bOn); }

void MainUI::JournyToggle(bool bOn) { SubToggle(_journyToggle.Get(), journy.Get(), bOn); }

void MainUI::DreamyToggle(bool bOn) {
  SubToggle(_dreamyToggle.Get(), dreamy.Get(), bOn);
  if (bOn && _fingerImage[1]) _fingerImage[1]->GetNode().SetActive(false);
}

void MainUI::SwitchOff(engine::Toggle* toggle) {
  if (toggle) toggle->SetIsOn(false);
}

void MainUI::OffOptionToggle() { SwitchOff(_optionToggle.Get()); }

void MainUI::OffJournyToggle() { SwitchOff(_journyToggle.Get()); }

void MainUI::OffDreamyToggle() { SwitchOff(_dreamyToggle.Get()); }

bool MainUI::AnySubToggleOn() const {
  for (engine::Toggle* toggle : {_optionToggle.Get(), _journyToggle.Get(), _dreamyToggle.Get()})
    if (toggle && toggle->IsOn()) return true;
  return false;
}

// Each press handles one layer and returns: the confirm popup, then the sub-panels, then the main
// menu, and last the leave notice.
void MainUI::BackKey() {
  if (_confirmPopup && _confirmPopup->GetNode().ActiveInHierarchy()) {
    PlayButton();
    _confirmPopup->Close(nullptr);
    return;
  }
  if (AnySubToggleOn()) {
    OffOptionToggle();
    OffJournyToggle();
    OffDreamyToggle();
    return;
  }
  if (_mainToggle && _mainToggle->IsOn()) {
    _mainToggle->SetIsOn(false);
    return;
  }
  engine::UiRect* notice = _tapToFinish.Get();
  if (!notice) return;
  // The notice's height doubles as the state. At 350 a press slides it down to -350 in 1 second;
  // it waits 3 seconds and slides back. A press while it is below 0 quits, and one while it is
  // still above 0 starts the slide again.
  float y = notice->AnchoredPosition().y;
  if (y > 0) {
    // Stops a return that is still waiting or running, which would pull against the new slide.
    GetWorld().GetTweens().Kill(*notice);
    engine::Handle<engine::UiRect> handle(notice);
    engine::Handle<MainUI> self(this);
    tweens::MoveAnchoredY(GetWorld(), *notice, kNoticeShownY, kNoticeMoveSeconds).OnComplete([self, handle] {
      if (self && handle)
        tweens::MoveAnchoredY(self->GetWorld(), *handle, kNoticeRestY, kNoticeMoveSeconds).SetDelay(kNoticeShowSeconds);
    });
  } else if (y < 0) {
    GetWorld().GetServices().device.Quit();
  }
}

}  // namespace pixeltale
