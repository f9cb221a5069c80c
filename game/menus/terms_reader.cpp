/*
 * Finds a legal document's shipped text, splits it into title and body, and shows both in a popup.
 * Show loads the text in the interface language, fills the labels and picks the web address, which
 * WebButton later opens. If no text can be read, the popup still opens with empty labels, and the
 * web button remains available when there is an address.
 */
#include "game/menus/terms_reader.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/services/sound_manager.h"
#include "game/services/web_addresses.h"
#include "game/state/image_info_manager.h"
#include "game/state/language.h"
#include "game/ui/scrolling_text.h"

namespace pixeltale {

namespace {

std::string ResourcePath(TermsDocument document, const char* suffix) {
  return std::string("terms/") + (document == TermsDocument::Service ? "terms_of_service_" : "privacy_policy_") +
         suffix + ".txt";
}

// A code that is not in kLanguages gets the English suffix.
const char* SuffixOf(int language) {
  for (const LanguageEntry& entry : kLanguages)
    if (entry.code == language) return entry.suffix;
  return "en";
}

}  // namespace

std::optional<TermsText> LoadTermsText(TermsDocument document, int language) {
  const engine::Resources& resources = engine::World::Current().GetServices().resources;
  std::optional<std::string> text = resources.ReadText(ResourcePath(document, SuffixOf(language)));
  // The language may be known and still have no file for this document, so English is tried a
  // second way here.
  if (!text) text = resources.ReadText(ResourcePath(document, "en"));
  if (!text) {
    engine::Log::Warning("terms: no text for ", ResourcePath(document, "en"));
    return {};
  }
  // The first line break is dropped: "Terms\nOne\nTwo" gives the title "Terms" and the body
  // "One\nTwo". A text without a line break is all title.
  size_t end = text->find('\n');
  if (end == std::string::npos) return TermsText{*text, ""};
  return TermsText{text->substr(0, end), text->substr(end + 1)};
}

void TermsReader::Show(TermsDocument document) {
  std::optional<TermsText> text = LoadTermsText(document, ImageInfoManager::Instance().GetLanguage());
  if (titleText) titleText->text = text ? text->title : "";
  if (ScrollingText* view = bodyView.Get()) {
    if (view->label) view->label->text = text ? text->body : "";
    // The same view serves both documents, so it may still be scrolled down from an earlier
    // reading.
    view->ScrollToTop();
  }
  // The page in Korean on a Korean device, else the English one.
  bool bKorean = GetWorld().GetServices().device.SystemLanguage() == engine::LanguageCode::Korean;
  webAddress = document == TermsDocument::Service ? web::TermsOfServiceAddress(bKorean)
                                                  : web::PrivacyPolicyAddress(bKorean);
  // Set on every Show in both directions, as the button may have been hidden for the document
  // shown before.
  if (webButton) webButton->GetNode().SetActive(!webAddress.empty());
  Open({});
}

void TermsReader::WebButton() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  if (!webAddress.empty()) GetWorld().GetServices().device.OpenUrl(webAddress);
}

void TermsReader::CloseButton() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  Close({});
}

}  // namespace pixeltale
