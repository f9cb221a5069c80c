/*
 * Fills the slots of the current size category with each picture's progress and handles paging,
 * the back key and the fade to the main scene. On start the listeners are bound, then the slots
 * are filled, then the tile popup is reopened if the game state asks for it. Filling takes the
 * keys of newly solved pictures out of the game state and passes the category's clear count to the
 * award panel, which needs the previous count still in place. bIsClick links the page buttons to
 * the page listener, so that a button press does not also sound like a swipe.
 */
#include "game/menus/normal_ui.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/paged_scroll_view.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/content.h"
#include "game/menus/normal_big_popup.h"
#include "game/services/achievements.h"
#include "game/services/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/image_info_manager.h"
#include "game/state/normal_clear_count.h"
#include "game/state/preference_keys.h"
#include "game/state/scene_names.h"
#include "game/state/user_database.h"
#include "game/ui/tweens.h"

namespace pixeltale {

namespace {

constexpr std::array<const char*, 3> kCategories{"10", "15", "20"};
constexpr std::array<const char*, 8> kShapeCodes{"1X1", "1X2", "1X3", "2X1", "2X2", "2X3", "3X1", "3X2"};
constexpr std::array<const char*, 3> kCompleteAchievements{
    achievement::k10x10Complete, achievement::k15x15Complete, achievement::k20x20Complete};

// The result also indexes the scroll views, size sprites and completion achievements, so all of
// them must keep the order of kCategories: "15" gives 1. An unknown category gives -1, which
// callers test before indexing.
int CategoryIndex(const std::string& category) {
  for (size_t i = 0; i < kCategories.size(); ++i)
    if (category == kCategories[i]) return static_cast<int>(i);
  return -1;
}

}  // namespace

// Looks for a code anywhere in the string, so longer text containing "2X3" gives 5. The match is
// case-sensitive, and -1 means no code was found.
int NormalUI::ShapeIndex(const std::string& shapeCode) {
  for (size_t i = 0; i < kShapeCodes.size(); ++i)
    if (shapeCode.find(kShapeCodes[i]) != std::string::npos) return static_cast<int>(i);
  return -1;
}

const engine::Sprite& NormalUI::ShapeSprite(const std::string& shapeCode, bool bSolved) const {
  // Static, because the function returns a reference that must stay valid after the call.
  static const engine::Sprite kNone;
  int index = ShapeIndex(shapeCode);
  if (index < 0) return kNone;
  return bSolved ? onButtonSprites[index] : offButtonSprites[index];
}

std::string NormalUI::PageKey(const std::string& category) {
  if (category == "10") return prefs::kNormal10CurPage;
  if (category == "15") return prefs::kNormal15CurPage;
  if (category == "20") return prefs::kNormal20CurPage;
  return {};
}

void NormalUI::OnStart() {
  normalAwardListData = ParseNormalAwardList(textAsset);
  engine::Handle<NormalUI> self(this);
  if (homeButton)
    homeButton->onClick.AddListener([self] {
      if (self) self->HomeButton();
    });
  // The page buttons step the current category's view; PageButton first, so the page change
  // they cause is not taken for a swipe.
  auto bindStep = [self](engine::Button* button, int step) {
    if (button)
      button->onClick.AddListener([self, step] {
        if (!self) return;
        self->PageButton();
        // The category is read at the press, not at binding, so the step goes to the view in use
        // now.
        int current = CategoryIndex(GameManager::Instance().Category);
        // If the page is the same after GoToPage, the flag set by PageButton is dropped by hand.
        // Left set, it would silence the next swipe.
        if (engine::PagedScrollView* view = current >= 0 ? self->stageScrollview[current].Get() : nullptr)
          if (int page = view->CurrentPage(); view->GoToPage(page + step), view->CurrentPage() == page)
            self->bIsClick = false;  // already at the end: nothing changes, no event comes
      });
  };
  bindStep(prevButton.Get(), -1);
  bindStep(nextButton.Get(), 1);
  for (auto& view : stageScrollview)
    if (view)
      view->onPageChanged.AddListener([self](int page) {
        if (self) self->OnSelectionPageChangedEvent(page);
      });
  SetContent();
  // Back from a tile of a cut picture with tiles still to solve: back at its tiles.
  auto& game = GameManager::Instance();
  // The flag is set back before the popup opens, so a later visit to the list does not open the
  // popup again.
  if (!game.IsNormalBigClear) {
    game.IsNormalBigClear = true;
    if (popup) popup->Show();
  }
}

// With an unknown category the header, slots and award panel stay as they are; the method returns
// before it touches the stored clear count.
void NormalUI::SetContent() {
  auto& game = GameManager::Instance();
  auto& preferences = GetWorld().GetServices().preferences;
  const int current = CategoryIndex(game.Category);
  if (current >= 0) {
    if (sizeTextImage) {
      sizeTextImage->sprite = sizeTextSprites[current];
      if (sizeTextImage->sprite) sizeTextImage->SetNativeSize();
    }
    for (int n = 0; n < 3; ++n)
      if (stageScrollview[n]) stageScrollview[n]->GetNode().SetActive(n == current);
    engine::PagedScrollView* view = stageScrollview[current].Get();
    int pages = view ? view->PageCount() : 0;
    if (engine::Node* dots = pagination.Get())
      for (int i = 0; i < dots->ChildCount(); ++i) dots->Child(i)->SetActive(i < pages);
    const std::string key = PageKey(game.Category);
    int page = 0;
    if (preferences.HasKey(key)) {
      page = preferences.GetInt(key);
      if (view) view->SetStartingPage(page);
    }
    // Called directly to set the label and dots for the starting page. With bIsClick false this
    // also starts the swipe sound, which the StopSFX below cuts off.
    OnSelectionPageChangedEvent(page);
  }
  SoundManager::Instance().StopSFX("Whip");

  const UserData& userData = UserDatabase::GetUserData();
  const auto& catalogue = ImageInfoManager::Instance().normalImageInfoContainer;
  // One iterator runs through the catalogue across all three views, so slots of the other
  // categories use up their entries too. If the first view has 4 slots, the second view's first
  // slot gets the fifth picture; slot counts and catalogue order must agree.
  auto entry = catalogue.begin();
  float revealDelay = 0;
  int clearCount = 0;
  for (int n = 0; n < 3; ++n) {
    engine::PagedScrollView* view = stageScrollview[n].Get();
    engine::Node* pages = view ? view->Content() : nullptr;
    if (!pages) continue;
    bool bUnsolved = false;
    for (int p = 0; p < pages->ChildCount(); ++p) {
      engine::Node* page = pages->Child(p);
      for (int s = 0; s < page->ChildCount(); ++s) {
        Content* slot = page->Child(s)->GetComponent<Content>();
        // Children without a Content are passed over without using up a picture. Reveal spawns its
        // effects under this same page, so an effect must not carry a Content.
        if (!slot) continue;
        if (entry == catalogue.end()) {
          engine::Log::Warning("stage list: more slots than pictures in the catalogue");
          break;
        }
        const int key = entry->first;
        ++entry;
        if (n != current) continue;
        slot->imageKey = key;
        slot->normalUI = this;
        const MapData* progress = userData.FindMapData(key);
        const int tiles = progress ? static_cast<int>(progress->completeDivision.size()) : 0;
        // Counts the tiles marked solved: flags true, false, true give 2 of 3. A picture without
        // progress gives 0 of 0.
        const int solvedTiles =
            progress ? static_cast<int>(std::count(progress->completeDivision.begin(), progress->completeDivision.end(), true))
                     : 0;
        auto newlySolved = std::find(game.ClearKeys.begin(), game.ClearKeys.end(), std::to_string(key));
        // A newly solved picture is drawn unsolved first, and Reveal turns it over. Erasing its
        // key makes this happen once. It does not set bUnsolved, so it already counts as solved
        // for the achievement.
        if (newlySolved != game.ClearKeys.end()) {
          game.ClearKeys.erase(newlySolved);
          slot->SetUnsolved(false, solvedTiles, tiles);
          Reveal(*slot, revealDelay);
          revealDelay += kRevealStagger;
        } else if (progress && progress->bClear) {
          slot->SetContent();
        } else {
          slot->SetUnsolved(preferences.HasKey(std::to_string(key)), solvedTiles, tiles);
          bUnsolved = true;
        }
      }
    }
    // Requested again at each opening while no unsolved slot is found, not just when the last
    // picture is solved.
    if (n == current && !bUnsolved) Achievements::Current().UnlockAchievement(kCompleteAchievements[n], {});
    if (n == current) clearCount = NormalClearCount(userData, kCategories[n]);
  }
  if (current < 0) return;
  // -1 means that no earlier count is known; the current one is then used, so no old clears are
  // played back. ShowAwardPanel reads PrevNormalClearCount and must run before the new count is
  // stored: with 7 stored and 9 now, it fills two marks.
  if (game.PrevNormalClearCount == -1) game.PrevNormalClearCount = clearCount;
  ShowAwardPanel(clearCount);
  game.PrevNormalClearCount = clearCount;
}

// Grows an effect over the slot, swaps the slot's content at full size, then shrinks and fades the
// effect. With a delay of 0.1 the growth starts at 1.1 s, the swap comes at 1.6 s and the effect
// is gone at 2.1 s. Without an effect the content is swapped at once.
void NormalUI::Reveal(Content& slot, float delay) {
  engine::Node* effect = cardEffectTemplate.empty() ? nullptr : GetWorld().Spawn(cardEffectTemplate, slot.GetNode().Parent());
  if (!effect) {
    slot.SetContent();
    return;
  }
  auto* effectRect = effect->GetComponent<engine::UiRect>();
  auto* slotRect = slot.GetNode().GetComponent<engine::UiRect>();
  if (effectRect && slotRect) {
    effectRect->SetAnchors(slotRect->AnchorMin(), slotRect->AnchorMax());
    effectRect->SetSize(slotRect->Size());
    effectRect->SetAnchoredPosition(slotRect->AnchoredPosition());
  }
  effect->SetLocalScale(0);
  engine::Handle<engine::Node> effectHandle(effect);
  engine::Handle<Content> slotHandle(&slot);
  engine::World* world = &GetWorld();
  tweens::ScaleTo(*world, *effect, kRevealScale, kRevealSeconds)
      .SetDelay(delay + kRevealDelay)
      .OnComplete([world, effectHandle, slotHandle] {
        // Slot and effect are tested separately, so the slot gets its solved look even if the
        // effect has gone.
        if (slotHandle) slotHandle->SetContent();
        if (!effectHandle) return;
        tweens::ScaleTo(*world, *effectHandle, 1, kRevealSeconds);
        auto* image = effectHandle->GetComponent<engine::UiImage>();
        // Without an image there is no fade whose end would remove the effect, so it is destroyed
        // here.
        if (!image) {
          effectHandle->Destroy();
          return;
        }
        tweens::FadeAlpha(*world, *image, 0, kRevealSeconds).OnComplete([effectHandle] {
          if (effectHandle) effectHandle->Destroy();
        });
      });
}

// The value counts from 0 and the label from 1: page 0 shows "01". The click flag is used up here,
// so it covers a single page change.
void NormalUI::OnSelectionPageChangedEvent(int value) {
  if (pageText) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value + 1);
    pageText->text = text;
  }
  if (engine::Node* dots = pagination.Get())
    for (int i = 0; i < dots->ChildCount(); ++i)
      if (auto* dot = dots->Child(i)->GetComponent<engine::UiImage>()) dot->color = i == value ? pageDotOnColor : pageDotOffColor;
  if (bIsClick)
    bIsClick = false;
  else
    SoundManager::Instance().PlaySFX("Whip", false, 0);
}

void NormalUI::PageButton() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  bIsClick = true;
}

void NormalUI::HomeButton() {
  // Stops a second press or the back key from starting another fade while the first one runs.
  if (bLeaving) return;
  bLeaving = true;
  SoundManager::Instance().PlaySFX("Button", false, 0);
  auto& game = GameManager::Instance();
  game.PrevNormalClearCount = -1;
  engine::World* world = &GetWorld();
  // Captures the world and not this object, since it may run after the fade.
  auto leave = [world] {
    GameManager::Instance().PrevSceneName.clear();
    world->LoadScene(scenes::kMain);
  };
  engine::UiImage* cover = _fadeImage.Get();
  if (!cover) {
    leave();
    return;
  }
  cover->GetNode().SetActive(true);
  tweens::FadeAlpha(*world, *cover, 1, kFadeSeconds).OnComplete(leave);
}

void NormalUI::OnUpdate() {
  if (!GetWorld().GetServices().input.KeyDown(engine::Key::Escape)) return;
  // The tile popup takes its own back key.
  if (popup && popup->GetNode().ActiveInHierarchy()) return;
  if (!homeButton) return;
  // Only once the list has finished opening: the home button and the boards above it are at full
  // scale (the zoom may end a rounding step short of 1).
  float scale = 1;
  // Multiplies the scales from the button up to, but not including, this node. A board at 0.5
  // gives 0.5 and the key is ignored; 0.9995 passes.
  for (const engine::Node* up = &homeButton->GetNode(); up && up != &GetNode(); up = up->Parent())
    scale *= up->LocalScale().x;
  if (scale >= 0.999f) HomeButton();
}

}  // namespace pixeltale
