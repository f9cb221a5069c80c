/*
 * Holds the start-up until the terms are accepted, then hides the change of scene behind a cover
 * image. The toggles unlock the start button, while the accept button sets both toggles and goes
 * straight on to GamestartButton. From there the board fades out and the cover fades in, and
 * Accepted keeps the node alive and calls goOn. OnUpdate then waits for an intro scene, fades the
 * cover out and destroys the node. bGoingOn and bUncovering make the two halves of this run once.
 */
#include "game/menus/terms_of_service_popup.h"

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "game/menus/gdpr_translation_data.h"
#include "game/menus/terms_reader.h"
#include "game/services/sound_manager.h"
#include "game/state/preference_keys.h"
#include "game/state/scene_names.h"

namespace pixeltale {

namespace {

void PlayClick() { SoundManager::Instance().PlaySFX("Button", false, 0); }

// Without a table, or without a text for the key, the label is emptied, so no placeholder from the
// scene stays visible.
void SetCaption(engine::Label* label, const GDPRTranslationData* table, const char* key) {
  if (!label) return;
  std::optional<std::string> text = table ? table->GetText(key) : std::nullopt;
  label->text = text.value_or("");
}

// Runs linearly in unscaled time, so the fades keep their length whatever the game's time scale
// is.
template <typename Getter, typename Setter>
engine::Tween& FadeTo(engine::World& world, engine::Object& target, Getter get, Setter set, float alpha) {
  return world.GetTweens().To<float>(target, get, set, alpha, TermsOfServicePopup::kFadeSeconds)
      .SetEase(engine::Ease::Linear)
      .SetUnscaled();
}

engine::Tween& FadeImage(engine::World& world, engine::UiImage& image, float alpha) {
  // The tween may outlive the image, so both of its callbacks check the handle; a lost image reads
  // as alpha 0 and is not written.
  engine::Handle<engine::UiImage> target(image);
  return FadeTo(
      world, image, [target] { return target ? target->color.a : 0.0f; },
      [target](float a) {
        if (target) target->color.a = a;
      },
      alpha);
}

}  // namespace

void TermsOfServicePopup::OnStart() {
  const GDPRTranslationData* table = GDPRTranslationData::Instance();
  SetCaption(serviceText.Get(), table, "Service");
  SetCaption(privacyText.Get(), table, "Privacy");
  SetCaption(acceptButtonText.Get(), table, "Accept");
  SetCaption(gamestartButtonText.Get(), table, "Gamestart");
  SetCaption(titleText.Get(), table, "Title");
  SetCaption(noticeText.Get(), table, "Notice");
  // Starts locked, because the toggle handlers change the button only when a toggle changes.
  if (gamestartButton) gamestartButton->bInteractable = false;
  Bind();
}

void TermsOfServicePopup::Bind() {
  engine::Handle<TermsOfServicePopup> self(this);
  // Wraps a member function as a listener that does nothing once the popup is gone.
  auto call = [self](void (TermsOfServicePopup::*handler)()) {
    return [self, handler] {
      if (self) (self.Get()->*handler)();
    };
  };
  auto toggle = [self](void (TermsOfServicePopup::*handler)(bool)) {
    return [self, handler](bool bOn) {
      if (self) (self.Get()->*handler)(bOn);
    };
  };
  if (serviceToggle) serviceToggle->onValueChanged.AddListener(toggle(&TermsOfServicePopup::ServiceToggle));
  if (privacyToggle) privacyToggle->onValueChanged.AddListener(toggle(&TermsOfServicePopup::PrivacyToggle));
  if (serviceLinkButton) serviceLinkButton->onClick.AddListener(call(&TermsOfServicePopup::ServiceLinkButton));
  if (privacyLinkButton) privacyLinkButton->onClick.AddListener(call(&TermsOfServicePopup::PrivacyLinkButton));
  if (acceptButton) acceptButton->onClick.AddListener(call(&TermsOfServicePopup::AcceptButton));
  if (gamestartButton) gamestartButton->onClick.AddListener(call(&TermsOfServicePopup::GamestartButton));
}

void TermsOfServicePopup::ServiceToggle(bool bOn) {
  PlayClick();
  // Turning a toggle off locks the start button at once, whereas turning it on unlocks the button
  // only if the other one is on too. With privacy off, switching service on changes nothing;
  // switching privacy on afterwards unlocks it.
  if (gamestartButton && (!bOn || (privacyToggle && privacyToggle->IsOn()))) gamestartButton->bInteractable = bOn;
}

void TermsOfServicePopup::PrivacyToggle(bool bOn) {
  PlayClick();
  if (gamestartButton && (!bOn || (serviceToggle && serviceToggle->IsOn()))) gamestartButton->bInteractable = bOn;
}

void TermsOfServicePopup::ServiceLinkButton() {
  PlayClick();
  if (reader) reader->Show(TermsDocument::Service);
}

void TermsOfServicePopup::PrivacyLinkButton() {
  PlayClick();
  if (reader) reader->Show(TermsDocument::Privacy);
}

void TermsOfServicePopup::AcceptButton() {
  if (bGoingOn) return;
  // Set without notifying, since the toggle handlers would each play a click on top of the one
  // from GamestartButton.
  if (serviceToggle) serviceToggle->SetIsOnWithoutNotify(true);
  if (privacyToggle) privacyToggle->SetIsOnWithoutNotify(true);
  if (gamestartButton) gamestartButton->bInteractable = true;
  GamestartButton();
}

void TermsOfServicePopup::GamestartButton() {
  if (bGoingOn) return;
  // Set before the fades start, so a second press cannot save and fade again; it also switches
  // OnUpdate from the reader's Escape key to waiting for the intro.
  bGoingOn = true;
  PlayClick();
  GetWorld().GetServices().preferences.SetInt(prefs::kTermsOfService, 0);
  if (engine::CanvasGroup* group = boardCanvasGroup.Get()) {
    engine::Handle<engine::CanvasGroup> target(group);
    FadeTo(
        GetWorld(), *group, [target] { return target ? target->alpha : 0.0f; },
        [target](float a) {
          if (target) target->alpha = a;
        },
        0);
    // Blocks the board's controls right away, while it is still fading out.
    group->bInteractable = false;
  }
  engine::Handle<TermsOfServicePopup> self(this);
  // The next step waits until the cover is opaque, so the scene change stays hidden. Without a
  // cover there is nothing to wait for and Accepted runs immediately.
  if (engine::UiImage* cover = fade.Get()) {
    cover->GetNode().SetActive(true);
    FadeImage(GetWorld(), *cover, 1).OnComplete([self] {
      if (self) self->Accepted();
    });
  } else {
    Accepted();
  }
}

void TermsOfServicePopup::Accepted() {
  // Must come before goOn, which may load another scene and would otherwise take this node, and
  // the cover with it, down with the old one.
  GetNode().KeepAcrossLoads();
  if (goOn) goOn();
}

void TermsOfServicePopup::OnUpdate() {
  if (!bGoingOn) {
    if (reader && reader->GetNode().ActiveInHierarchy() &&
        GetWorld().GetServices().input.KeyDown(engine::Key::Escape))
      reader->CloseButton();
    return;
  }
  const std::string& scene = GetWorld().ActiveSceneName();
  engine::UiImage* cover = fade.Get();
  // Uncovering needs a fully opaque cover and one of the two intro scenes as the active one. While
  // another scene is still active, the cover simply stays up.
  if (bUncovering || !cover || cover->color.a != 1 || (scene != scenes::kIntro1 && scene != scenes::kIntro2)) return;
  // Without this flag a frame in which the alpha is still 1 would start a second fade.
  bUncovering = true;
  engine::Handle<engine::Node> self(GetNode());
  FadeImage(GetWorld(), *cover, 0).OnComplete([self] {
    if (self) self->Destroy();
  });
}

}  // namespace pixeltale
