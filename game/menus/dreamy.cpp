/*
 * Runs the story menu in the hub and in the episode scenes. Enabling it writes the captions and
 * applies the locks from the player's records; start-up binds the buttons and, when both parts are
 * shown, the paging. Choosing an episode or a collection book notes the scenes in GameManager,
 * fades out and loads. Both choices share one leaving flag, so only the first press counts.
 */
#include "game/menus/dreamy.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "game/menus/episode_locks.h"
#include "game/services/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/image_info_manager.h"
#include "game/state/language.h"
#include "game/state/preference_keys.h"
#include "game/state/scene_names.h"
#include "game/state/user_database.h"
#include "game/ui/localized_text.h"
#include "game/ui/tweens.h"

namespace pixeltale {

namespace {

constexpr LocalizedText kBookCaption{"COLLECTION\nBOOK",  "COLLECTION\nLIVRE", "SAMMLUNGS\nBUCH",   "コレクション\nブック",
                                     "COLLECTION\nBOOK", "КОЛЛЕКЦИОННАЯ\nКНИГА", "COLECCIÓN\nLIBRO"};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kLockedOutline{0, 0.5f, 0.375f, 1};
// Only the presence of this key is tested, so the 0 stored by NextButtonEvent is enough to keep
// the popup from opening again.
constexpr const char* kNewStoryKey = "NewStory";

// Null when the child is missing or carries no label.
engine::Label* LabelOf(engine::Node& button, int child) {
  engine::Node* node = button.Child(child);
  return node ? node->GetComponent<engine::Label>() : nullptr;
}

// Works one way: nothing here brings back the colours, the picture or the button's response.
void ShowLocked(engine::Button& button, const engine::Sprite& lockedSprite) {
  button.bInteractable = false;
  engine::Node& node = button.GetNode();
  if (engine::Node* picture = node.Child(1))
    if (auto* image = picture->GetComponent<engine::UiImage>()) {
      image->sprite = lockedSprite;
      if (lockedSprite) image->SetNativeSize();
    }
  if (engine::Node* marker = node.Child(2)) marker->SetActive(false);
  for (int child : {3, 4})
    if (engine::Label* label = LabelOf(node, child)) label->color = kGrey;
  if (engine::Label* caption = LabelOf(node, 3)) caption->outlineColor = kLockedOutline;
  if (engine::Node* frame = node.Child(5))
    if (auto* image = frame->GetComponent<engine::UiImage>()) image->color = kGrey;
}

}  // namespace

// A part of 1 shows part one only; kBothParts shows either.
bool Dreamy::ShowsPart(int shownPart) const { return part == kBothParts || part == shownPart; }

void Dreamy::OnStart() {
  engine::Handle<Dreamy> self(this);
  // Row i of the table belongs to chapterButtons[i], so the two must keep the same order and
  // length.
  const auto& episodes = StoryMenuEpisodes();
  for (size_t i = 0; i < episodes.size(); ++i) {
    engine::Button* button = chapterButtons[i].Get();
    if (!button || !ShowsPart(episodes[i].part)) continue;
    button->onClick.AddListener([self, i] {
      if (self) self->ChooseEpisode(StoryMenuEpisodes()[i].scene, StoryMenuEpisodes()[i].hubScene);
    });
  }
  auto bindBook = [self](engine::Button* button, int bookPart) {
    if (button)
      button->onClick.AddListener([self, bookPart] {
        if (self) self->CollectionBookButton(bookPart);
      });
  };
  if (ShowsPart(1)) bindBook(collectionBookButton.Get(), 1);
  if (ShowsPart(2)) bindBook(part2CollectionBookButton.Get(), 2);
  // Paging belongs to the menu that holds both parts; a menu with one part leaves pages and arrows
  // alone.
  if (part == kBothParts) {
    if (prevButton)
      prevButton->onClick.AddListener([self] {
        if (self) self->PrevButtonEvent();
      });
    if (nextButton)
      nextButton->onClick.AddListener([self] {
        if (self) self->NextButtonEvent();
      });
    ShowPage(curPage);
  }
  // What follows is for the hub alone.
  if (GetWorld().ActiveSceneName() != scenes::kMain) return;
  auto& preferences = GetWorld().GetServices().preferences;
  // The default of -1 means a player without a stored value gets no finger hint. The same value 1
  // later sends ChooseEpisode to the how-to scene.
  if (_fingerImage && preferences.GetInt(prefs::kIntro, -1) == 1) {
    _fingerImage->GetNode().SetActive(true);
    GetWorld().GetTweens().Kill(*_fingerImage);
    // Starts transparent, so the endless back-and-forth fade swings between alpha 0 and 1.
    _fingerImage->color = engine::Color::White().WithAlpha(0);
    tweens::FadeAlpha(GetWorld(), *_fingerImage, 1, 1).SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo);
  }
  if (newStoryPopup && !preferences.HasKey(kNewStoryKey)) {
    newStoryPopup->GetNode().SetActive(true);
    newStoryPopup->Open({});
  }
}

void Dreamy::OnEnable() {
  const UserData& userData = UserDatabase::GetUserData();
  const int language = ImageInfoManager::Instance().GetLanguage();
  // In an unsupported language the captions keep the text they have, while locks and markers are
  // still applied.
  const bool bCaptions = IsSupportedLanguage(language);
  const auto& episodes = StoryMenuEpisodes();
  for (size_t i = 0; i < episodes.size(); ++i) {
    engine::Button* button = chapterButtons[i].Get();
    if (!button || !ShowsPart(episodes[i].part)) continue;
    if (bCaptions)
      if (engine::Label* caption = LabelOf(button->GetNode(), 3)) caption->text = kChapterCaption.For(language);
    const EpisodeLook look = LookOfEpisode(userData, episodes[i]);
    // Locks are only ever applied: solving a picture reloads the scene before the menu is seen again.
    if (look.bLocked) {
      ShowLocked(*button, lockedChapterSprite);
      // ShowLocked has already hidden the marker.
      continue;
    }
    if (engine::Node* marker = button->GetNode().Child(2)) marker->SetActive(look.bNewMarker);
  }
  if (!bCaptions) return;
  if (ShowsPart(1) && collectionBookButtonText) collectionBookButtonText->text = kBookCaption.For(language);
  if (ShowsPart(2) && part2CollectionBookButtonText) part2CollectionBookButtonText->text = kBookCaption.For(language);
}

void Dreamy::ShowPage(int page) {
  curPage = page;
  for (size_t k = 0; k < pages.size(); ++k) {
    Popup* shown = pages[k].Get();
    if (!shown) continue;
    // The chosen page is activated before it is opened, and the others are switched off.
    if (static_cast<int>(k) == page) {
      shown->GetNode().SetActive(true);
      shown->Open({});
    } else {
      shown->Off();
    }
  }
  if (engine::Node* dots = pagination.Get())
    for (int k = 0; k < dots->ChildCount(); ++k)
      if (auto* toggle = dots->Child(k)->GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(k == page);
  // There may be fewer icons than pages; the icon then stays as it was.
  if (titleIcon && page < static_cast<int>(titleIconSprite.size())) titleIcon->sprite = titleIconSprite[page];
  // With two pages, page 0 leaves only the next arrow usable and page 1 only the previous one.
  if (prevButton) prevButton->bInteractable = page > 0;
  if (nextButton) nextButton->bInteractable = page + 1 != static_cast<int>(pages.size());
}

void Dreamy::PrevButtonEvent() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  if (curPage > 0) ShowPage(curPage - 1);
}

void Dreamy::NextButtonEvent() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  // On the last page nothing is stored. Only a real turn forward marks the new story as seen and
  // puts its popup away.
  if (curPage + 1 >= static_cast<int>(pages.size())) return;
  ShowPage(curPage + 1);
  GetWorld().GetServices().preferences.SetInt(kNewStoryKey, 0);
  if (newStoryPopup) newStoryPopup->Off();
}

// Without a fade image the action runs at once, so callers must have finished their own work
// before calling this.
void Dreamy::FadeThen(std::function<void()> then) {
  engine::UiImage* cover = _fadeImage.Get();
  if (!cover) return then();
  cover->GetNode().SetActive(true);
  // The image may still be opaque from an earlier use; starting from 0 makes the fade visible.
  cover->color.a = 0;
  tweens::FadeAlpha(GetWorld(), *cover, 1, kFadeSeconds).OnComplete(std::move(then));
}

void Dreamy::ChooseEpisode(const char* scene, const char* hubScene) {
  // Shared with CollectionBookButton, so a press during the camera move or the fade can't change
  // the destination.
  if (bLeaving) return;
  bLeaving = true;
  SoundManager::Instance().PlaySFX("Button", false, 0);
  auto& game = GameManager::Instance();
  game.DestSceneName = scene;
  game.PrevSceneName = GetWorld().ActiveSceneName();
  engine::World* world = &GetWorld();
  // An episode scene goes straight to the chosen episode, while the hub goes to the head of its
  // chain. For Chapter1_3 the first loads Chapter1_3 and the second Chapter1_1, with DestSceneName
  // holding Chapter1_3 in both cases.
  if (GetWorld().ActiveSceneName() != scenes::kMain) {
    std::string destination = scene;
    return FadeThen([world, destination] { world->LoadScene(destination); });
  }
  if (mainToggle) mainToggle->SetIsOn(false);
  if (_mainCharacterAnimator) _mainCharacterAnimator->SetTrigger("Chapter");
  std::string hub = hubScene;
  engine::Handle<Dreamy> self(this);
  // Runs after the camera move, or at once without a camera. It needs the menu for the fade, so it
  // gives up if the menu is gone.
  auto arrive = [self, world, hub] {
    if (!self) return;
    self->FadeThen([world, hub] {
      // Read when the fade ends; a player whose intro value is 1 sees the how-to scene instead of
      // the chain's head.
      const bool bHowTo = world->GetServices().preferences.GetInt(prefs::kIntro, -1) == 1;
      world->LoadScene(bHowTo ? std::string(scenes::kHowTo) : hub);
    });
  };
  engine::Camera* camera = mainCamera.Get();
  if (!camera) return arrive();
  const engine::Device& device = GetWorld().GetServices().device;
  // Half the view's width in world units is the orthographic size times the aspect ratio. The
  // height is kept at 1 or more to avoid dividing by zero.
  const float halfWidth = camera->orthographicSize * device.ScreenWidth() / std::max(1, device.ScreenHeight());
  engine::Handle<engine::Node> hubMenu(mainUI);
  // Adding half the width puts the view's left edge, not its centre, on kStoryAreaLeft. With size
  // 5 on a 1920 by 1080 screen, half the width is about 8.89, so the camera goes to x = -8.99.
  tweens::MoveX(GetWorld(), camera->GetNode(), halfWidth + kStoryAreaLeft, kCameraSeconds)
      .SetDelay(kCameraDelay)
      .SetEase(engine::Ease::InOutQuad)
      .OnStart([hubMenu] {
        // The hub's menu stays up until the move starts, then makes way for it.
        if (hubMenu) hubMenu->SetActive(false);
      })
      .OnComplete(arrive);
}

void Dreamy::CollectionBookButton(int bookPart) {
  if (bLeaving) return;
  bLeaving = true;
  SoundManager::Instance().PlaySFX("Button", false, 0);
  auto& game = GameManager::Instance();
  game.PrevSceneName = GetWorld().ActiveSceneName();
  // Must be set before the load, because the collection book picks its page list from it when it
  // starts.
  game.part = bookPart == 1 ? E_Part::Part1 : E_Part::Part2;
  engine::World* world = &GetWorld();
  FadeThen([world] { world->LoadScene(scenes::kCollectionBook); });
}

void Dreamy::CloseButton() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  Close({});
}

void Dreamy::OnUpdate() {
  // In the hub the menu's toggle takes the back key.
  if (GetWorld().ActiveSceneName() == scenes::kMain) return;
  if (GetWorld().GetServices().input.KeyDown(engine::Key::Escape)) CloseButton();
}

}  // namespace pixeltale
