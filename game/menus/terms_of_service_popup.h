#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class CanvasGroup;
class Label;
class Toggle;
class UiImage;
}  // namespace engine

namespace pixeltale {

class TermsReader;

// The first start's request to accept the terms of service and the privacy policy. The game
// goes on only once both are accepted; the popup then covers the screen, lives on into the
// intro, uncovers it there and removes itself.
class TermsOfServicePopup : public engine::Behaviour {
 public:
  engine::Handle<engine::CanvasGroup> boardCanvasGroup;
  engine::Handle<engine::Toggle> serviceToggle;
  engine::Handle<engine::Button> serviceLinkButton;
  engine::Handle<engine::Label> serviceText;
  engine::Handle<engine::Toggle> privacyToggle;
  engine::Handle<engine::Button> privacyLinkButton;
  engine::Handle<engine::Label> privacyText;
  engine::Handle<engine::Button> acceptButton;
  engine::Handle<engine::Label> acceptButtonText;
  engine::Handle<engine::Button> gamestartButton;
  engine::Handle<engine::Label> gamestartButtonText;
  engine::Handle<engine::Label> titleText;
  engine::Handle<engine::Label> noticeText;
  engine::Handle<engine::UiImage> fade;
  engine::Handle<TermsReader> reader;
  // Going on once the terms are accepted: the start-up routing's next step.
  std::function<void()> goOn;

  static constexpr float kFadeSeconds = 0.25f;

  void ServiceToggle(bool bOn);
  void PrivacyToggle(bool bOn);
  void ServiceLinkButton();
  void PrivacyLinkButton();
  void AcceptButton();
  void GamestartButton();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Accepted();
  void Bind();

  bool bGoingOn = false;
  bool bUncovering = false;
};

}  // namespace pixeltale
