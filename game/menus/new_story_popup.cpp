/*
 * Fills a popup with the notice of a new story in the player's language and closes it by its
 * button.
 */
#include "game/menus/new_story_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/services/sound_manager.h"
#include "game/state/image_info_manager.h"
#include "game/state/language.h"
#include "game/ui/localized_text.h"

namespace pixeltale {

namespace {
constexpr LocalizedText kNewStory{"A new story has been added.",         "Une nouvelle histoire a été ajoutée.",
                                  "Eine neue Geschichte wurde hinzugefügt.", "新しい物語が追加されました。",
                                  "새로운 이야기가 추가되었습니다.",       "Новая история была добавлена.",
                                  "Se ha añadido una nueva historia."};
}  // namespace

void NewStoryPopup::OnStart() {
  engine::Handle<NewStoryPopup> self(this);
  if (closeButton)
    closeButton->onClick.AddListener([self] {
      if (self) self->CloseButtonEvent();
    });
}

void NewStoryPopup::OnEnable() {
  // Read at each OnEnable, so a language changed since the last showing is picked up. For an
  // unsupported language the label keeps the text it has.
  const int language = ImageInfoManager::Instance().GetLanguage();
  if (contextText && IsSupportedLanguage(language)) contextText->text = kNewStory.For(language);
}

// The sound comes from the SoundManager, not from this popup, so it is started before closing
// without depending on the popup staying active.
void NewStoryPopup::CloseButtonEvent() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  Close({});
}

}  // namespace pixeltale
