/*
 * Asks the player for a store review and closes again on either answer. StoreReviewPrompt spawns
 * the popup and hands it the store address before showing it. Both buttons and the Escape key end
 * in ReturnButton, where bClosing lets a single closing run; its last step destroys the spawned
 * node.
 */
#include "game/menus/review_popup.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/services/sound_manager.h"
#include "game/services/web_addresses.h"
#include "game/state/image_info_manager.h"
#include "game/state/language.h"
#include "game/ui/localized_text.h"

namespace pixeltale {

namespace {

constexpr float kImageFadeSeconds = 0.5f;

const LocalizedText kRequest{
    .en = "Do you like our game? Please write a review!",
    .fr = "Aimez-vous notre jeu\u00a0? Merci de laisser un avis\u00a0!",
    .de = "Gefällt dir unser Spiel? Bitte schreibe eine Bewertung!",
    .ja = "このゲームが気に入ったらレビューをお願いします！",
    .ko = "저희 게임이 마음에 드셨다면 리뷰를 남겨주세요!",
    .ru = "Вам нравится наша игра? Оставьте свой отзыв!",
    .es = "¿Te gusta nuestro juego? ¡Envíanos tus comentarios!",
};

}  // namespace

void ReviewPopup::Show() {
  int language = ImageInfoManager::Instance().GetLanguage();
  // In an unsupported language the label keeps the text it already has.
  if (context && IsSupportedLanguage(language)) context->text = kRequest.For(language);
  bClosing = false;
  Open({});
}

void ReviewPopup::GoButton() {
  // Checked here as well as in ReturnButton, so that a press during the closing does not open the
  // store page again.
  if (bClosing) return;
  if (!storeAddress.empty()) GetWorld().GetServices().device.OpenUrl(storeAddress);
  ReturnButton();
}

void ReviewPopup::ReturnButton() {
  if (bClosing) return;
  bClosing = true;
  SoundManager::Instance().PlaySFX("Button", false, 0);
  if (engine::UiImage* picture = image.Get()) {
    // The fade reaches the image through a handle, since the popup's node may be destroyed before
    // the fade has run its time.
    engine::Handle<engine::UiImage> target(picture);
    GetWorld().GetTweens().To<float>(
        *picture, [target] { return target ? target->color.a : 0.0f; },
        [target](float a) {
          if (target) target->color.a = a;
        },
        0, kImageFadeSeconds);
  }
  // The node goes away once Close reports back, not at once, so the closing can play out first.
  // The handle covers a node that is already gone by then.
  engine::Handle<engine::Node> self(GetNode());
  Close([self] {
    if (self) self->Destroy();
  });
}

void ReviewPopup::OnUpdate() {
  if (GetWorld().GetServices().input.KeyDown(engine::Key::Escape)) ReturnButton();
}

void StoreReviewPrompt::Show() {
  std::string address = web::StoreReviewAddress();
  if (address.empty()) {
    engine::Log::Message("review request skipped: this build names no store page");
    return;
  }
  engine::World& world = engine::World::Current();
  engine::Node* node = world.Spawn(kTemplateName);
  ReviewPopup* popup = node ? node->GetComponentInChildren<ReviewPopup>(true) : nullptr;
  if (!popup) {
    engine::Log::Warning("review request skipped: no '", kTemplateName, "' content");
    return;
  }
  popup->storeAddress = address;
  popup->Show();
}

}  // namespace pixeltale
