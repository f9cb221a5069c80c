/*
 * Runs a picture book for one story part. Start-up picks the part's page list, uncovers the
 * cleared pictures, binds the buttons and fades the screen in. A turn swaps the active page and
 * then refreshes the texts; closing fades out and loads the scene the player came from. The
 * current page index is the shared state: the picture's key, its cleared record, its title and its
 * after story are all looked up from it.
 */
#include "game/menus/collection_book.h"

#include <string>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "game/menus/after_stories.h"
#include "game/menus/after_story_popup.h"
#include "game/services/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/image_info_manager.h"
#include "game/state/language.h"
#include "game/state/scene_names.h"
#include "game/state/user_database.h"
#include "game/story/illustration.h"
#include "game/ui/tweens.h"

namespace pixeltale {

namespace {

// A picture without a record counts as not cleared.
bool IsCleared(int key) {
  const MapData* record = UserDatabase::GetUserData().FindMapData(key);
  return record && record->bClear;
}

}  // namespace

engine::Node* CollectionBook::Pages() const {
  return GameManager::Instance().part == E_Part::Part1 ? part1.Get() : part2.Get();
}

// Gives null for an index outside the list, which lets Turn ask for the page before the first or
// after the last and simply stop.
engine::Node* CollectionBook::Page(int index) const {
  engine::Node* pages = Pages();
  return pages && index >= 0 && index < pages->ChildCount() ? pages->Child(index) : nullptr;
}

// The key is parsed from the name of the page's first child, so renaming that node changes which
// picture the page stands for: "10004" gives 10004. std::stoi throws on a name that doesn't begin
// with a number, and the page then gets key 0.
int CollectionBook::PageKey(int index) const {
  engine::Node* page = Page(index);
  engine::Node* illust = page ? page->Child(0) : nullptr;
  if (!illust) return 0;
  try {
    return std::stoi(illust->Name());
  } catch (...) {
    return 0;
  }
}

void CollectionBook::SetIllustration(int index, bool bRunning) {
  engine::Node* page = Page(index);
  engine::Node* illust = page ? page->Child(0) : nullptr;
  if (auto* motion = illust ? illust->GetComponent<Illustration>() : nullptr) motion->IsStart = bRunning;
}

void CollectionBook::OnStart() {
  const bool bPartOne = GameManager::Instance().part == E_Part::Part1;
  if (part1) part1->SetActive(bPartOne);
  if (part2) part2->SetActive(!bPartOne);
  engine::Node* pages = Pages();
  const int count = pages ? pages->ChildCount() : 0;
  // Dots beyond the page count are hidden: with 7 dots and 6 pages, dots 0 to 5 stay.
  if (engine::Node* dots = pagination.Get())
    for (int i = 0; i < dots->ChildCount(); ++i) dots->Child(i)->SetActive(i < count);
  for (int i = 0; i < count; ++i) {
    engine::Node& page = *pages->Child(i);
    if (engine::Node* cover = page.Child(1)) cover->SetActive(!IsCleared(PageKey(i)));
    page.SetActive(i == currentPage);
  }
  // The listeners and the fade callback hold a handle and test it, so one that fires after the
  // book is gone does nothing.
  engine::Handle<CollectionBook> self(this);
  auto bind = [self](engine::Button* button, void (CollectionBook::*handler)()) {
    if (button)
      button->onClick.AddListener([self, handler] {
        if (self) (self.Get()->*handler)();
      });
  };
  bind(_closeButton.Get(), &CollectionBook::CloseButton);
  bind(_prevButton.Get(), &CollectionBook::PrevButtonEvent);
  bind(_nextButton.Get(), &CollectionBook::NextButtonEvent);
  bind(_afterStoryButton.Get(), &CollectionBook::AfterStoryButton);
  SetPage();
  engine::UiImage* cover = _fadeImage.Get();
  // The illustration starts moving only once the fade image is out of the way, or at once when
  // there is none.
  auto opened = [self] {
    if (!self) return;
    if (self->_fadeImage) self->_fadeImage->GetNode().SetActive(false);
    self->SetIllustration(self->currentPage, true);
  };
  if (!cover) return opened();
  cover->GetNode().SetActive(true);
  tweens::FadeAlpha(GetWorld(), *cover, 0, kFadeSeconds).OnComplete(opened);
}

void CollectionBook::SetPage() {
  // Set without notifying, so that moving the dots doesn't set off the toggles' own listeners.
  if (engine::Node* dots = pagination.Get())
    for (int i = 0; i < dots->ChildCount(); ++i)
      if (auto* toggle = dots->Child(i)->GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(i == currentPage);
  const int key = PageKey(currentPage);
  const bool bCleared = IsCleared(key);
  const ImageInfo* info = ImageInfoManager::Instance().bigImageInfoContainer.Find(key);
  const int language = ImageInfoManager::Instance().GetLanguage();
  // Title and story stay blank until the picture is cleared, so the book doesn't give away an
  // unsolved one.
  if (_storyTitleText) _storyTitleText->text = bCleared && info ? info->Title(language) : "";
  if (_storyBodyText) _storyBodyText->text = bCleared && info ? info->Story(language) : "";
  engine::Node* pages = Pages();
  // Shown counting from one: index 2 of 6 pages reads "3/6".
  if (_pageText)
    _pageText->text = std::to_string(currentPage + 1) + "/" + std::to_string(pages ? pages->ChildCount() : 0);
  if (_afterStoryButton) _afterStoryButton->GetNode().SetActive(bCleared && AfterStoryOf(key));
}

// The click sounds even at either end of the book, where no page follows and nothing else changes.
void CollectionBook::Turn(int step) {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  engine::Node* next = Page(currentPage + step);
  if (!next) return;
  // The old page has to be stopped and hidden before the index moves, because both calls find it
  // through currentPage.
  SetIllustration(currentPage, false);
  if (engine::Node* page = Page(currentPage)) page->SetActive(false);
  currentPage += step;
  next->SetActive(true);
  engine::Handle<CollectionBook> self(this);
  const int shown = currentPage;
  if (engine::UiImage* flash = _effectImage.Get()) {
    // A quick second turn ends the flash still running, so two fades don't drive the same image.
    // The colour is then set again because the last flash faded its alpha towards 0.
    GetWorld().GetTweens().Kill(*flash);
    flash->GetNode().SetActive(true);
    flash->color = engine::Color::Black();
    tweens::FadeAlpha(GetWorld(), *flash, 0, kFlashSeconds).OnComplete([self, shown] {
      if (self) self->SetIllustration(shown, true);
    });
  } else {
    SetIllustration(shown, true);
  }
  SetPage();
}

void CollectionBook::NextButtonEvent() { Turn(1); }

void CollectionBook::PrevButtonEvent() { Turn(-1); }

void CollectionBook::AfterStoryButton() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  AfterStoryPopup* popup = _afterStoryPopup.Get();
  if (!popup) return;
  popup->GetNode().SetActive(true);
  popup->Open({});
  const int language = ImageInfoManager::Instance().GetLanguage();
  if (const LocalizedText* text = AfterStoryOf(PageKey(currentPage)); text && IsSupportedLanguage(language))
    popup->DescString(text->For(language));
}

void CollectionBook::CloseButton() {
  // A second press, or the back key during the fade, must not overwrite the scene names or start
  // another load.
  if (bLeaving) return;
  bLeaving = true;
  SoundManager::Instance().PlaySFX("Button", false, 0);
  auto& game = GameManager::Instance();
  // The way back is copied before PrevSceneName is replaced by this scene's name; swapping the two
  // steps would make the book load itself. An empty name leads to the hub.
  std::string back = game.PrevSceneName.empty() ? std::string(scenes::kMain) : game.PrevSceneName;
  game.PrevSceneName = GetWorld().ActiveSceneName();
  engine::World* world = &GetWorld();
  // Holds only the world and a copy of the name, so the load needs nothing from this component.
  auto leave = [world, back] { world->LoadScene(back); };
  engine::UiImage* cover = _fadeImage.Get();
  if (!cover) return leave();
  // Closing within the first half second would otherwise leave the opening fade pulling the alpha
  // to 0 while this one raises it to 1.
  GetWorld().GetTweens().Kill(*cover);
  cover->GetNode().SetActive(true);
  tweens::FadeAlpha(GetWorld(), *cover, 1, kFadeSeconds).OnComplete(leave);
}

// The back key closes the after story first if it is showing, and the book only on the next press.
void CollectionBook::OnUpdate() {
  if (!GetWorld().GetServices().input.KeyDown(engine::Key::Escape)) return;
  if (_afterStoryPopup && _afterStoryPopup->GetNode().ActiveInHierarchy())
    _afterStoryPopup->CloseButton();
  else
    CloseButton();
}

}  // namespace pixeltale
