/*
 * Picks a text by language code and polls the current language on each update, rewriting the label
 * when it differs from the one last shown.
 */
#include "game/ui/localized_text.h"

#include "engine/ui/label.h"
#include "game/state/image_info_manager.h"
#include "game/state/language.h"

namespace pixeltale {

std::string LocalizedText::For(int language) const {
  switch (language) {
    case kFrench: return fr;
    case kGerman: return de;
    case kJapanese: return ja;
    case kKorean: return ko;
    case kRussian: return ru;
    case kSpanish: return es;
    default: return en;
  }
}

// Must be called after `text` itself is replaced, because OnUpdate notices only a change of
// language.
void LocalizedLabel::Refresh() {
  shownLanguage = ImageInfoManager::Instance().GetLanguage();
  if (label) label->text = text.For(shownLanguage);
}

void LocalizedLabel::OnUpdate() {
  if (ImageInfoManager::Instance().GetLanguage() != shownLanguage) Refresh();
}

}  // namespace pixeltale
