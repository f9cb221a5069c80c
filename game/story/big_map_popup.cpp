/*
 * Shows one big story picture, either as a grid of tile buttons or, once solved, as an
 * illustration with its story. Each time the popup is enabled, it builds one of these views from
 * the picture key in GameManager and the progress record. Pressing a tile leaves the choice in
 * GameManager and loads the puzzle scene. Closing leads, after a delay, to one outcome: an ending,
 * the episode's clear animation or the chapter's usual UI. Later callbacks reach the popup through
 * a handle that they test first, since it may be gone by then.
 */
#include "game/story/big_map_popup.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/tile_buttons.h"
#include "game/menus/tile_plan.h"
#include "game/services/achievements.h"
#include "game/services/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/image_info_manager.h"
#include "game/state/language.h"
#include "game/state/preference_keys.h"
#include "game/state/scene_names.h"
#include "game/state/user_database.h"
#include "game/story/chapter.h"
#include "game/story/illustration.h"
#include "game/story/story_pictures.h"
#include "game/ui/localized_text.h"
#include "game/ui/text_typing.h"
#include "game/ui/tweens.h"

namespace pixeltale {

namespace {

constexpr LocalizedText kMode{"STORY", "HISTOIRE", "GESCHICHTE", "ストーリー", "STORY", "рассказ", "HISTORIA"};
constexpr float kTileFade = 0.5f;
constexpr float kSwapStagger = 0.01f;

// Accepts null, so callers need not know whether an illustration could be spawned.
void SetIllustrationRunning(engine::Node* illust, bool bRunning) {
  if (!illust) return;
  if (auto* motion = illust->GetComponent<Illustration>()) motion->IsStart = bRunning;
}

// An effect template spawned beside `target`, over it and drawn after it.
engine::Node* SpawnOver(engine::World& world, const std::string& templateName, engine::Node& target) {
  // An empty template name or a target without a parent gives null, so callers treat the effect as
  // optional.
  engine::Node* parent = target.Parent();
  engine::Node* effect = templateName.empty() || !parent ? nullptr : world.Spawn(templateName, parent);
  auto* effectRect = effect ? effect->GetComponent<engine::UiRect>() : nullptr;
  auto* targetRect = target.GetComponent<engine::UiRect>();
  // Both rects have the same parent, so copied anchors and position mean the same place for the
  // effect as for the target.
  if (effectRect && targetRect) {
    effectRect->SetAnchors(targetRect->AnchorMin(), targetRect->AnchorMax());
    effectRect->SetAnchoredPosition(targetRect->AnchoredPosition());
  }
  return effect;
}

}  // namespace

void BigMapPopup::OnStart() {
  engine::Handle<BigMapPopup> self(this);
  if (_swapButton)
    _swapButton->onClick.AddListener([self] {
      if (self) self->SwapButton();
    });
  const MapData* first = UserDatabase::GetUserData().FindMapData(kFirstStoryPicture);
  auto& preferences = GetWorld().GetServices().preferences;
  // The pulsing image appears only in Chapter1_1, while the first story picture is unsolved and
  // the intro preference is 2. A picture without a record counts as unsolved.
  if (GetWorld().ActiveSceneName() == "Chapter1_1" && !(first && first->bClear) && preferences.GetInt(prefs::kIntro) == 2 &&
      _fingerImage[1]) {
    if (_fingerImage[0]) _fingerImage[0]->GetNode().SetActive(false);
    engine::UiImage& hand = *_fingerImage[1];
    hand.GetNode().SetActive(true);
    GetWorld().GetTweens().Kill(hand);
    hand.color = engine::Color::White().WithAlpha(0);
    tweens::FadeAlpha(GetWorld(), hand, 1, 1).SetLoops(-1, engine::LoopType::Yoyo);
  }
}

// Builds anew on each enabling, so progress made since the last one is shown.
void BigMapPopup::OnEnable() { Build(); }

void BigMapPopup::OnDisable() {
  if (mIllust) mIllust->Destroy();
  mIllust = {};
}

// Picks the view by bClear, then fills the labels that both views share. A picture missing from
// the catalogue or a missing tile container ends it before anything is changed.
void BigMapPopup::Build() {
  auto& game = GameManager::Instance();
  const int key = game.ImageKey;
  const ImageInfo* info = ImageInfoManager::Instance().bigImageInfoContainer.Find(key);
  engine::Node* tiles = _tiles.Get();
  if (!info || !tiles) {
    engine::Log::Warning("big picture popup: picture ", key, " is not in the big catalogue");
    return;
  }
  // A swap or a finished reveal hides the grid and its background, so both are switched on again
  // before either view is built.
  tiles->SetActive(true);
  if (_tileBackImage) _tileBackImage->SetActive(true);
  const MapData* record = UserDatabase::GetUserData().FindMapData(key);
  const int language = ImageInfoManager::Instance().GetLanguage();
  int solved = 0;
  if (record && record->bClear) {
    // A negative index means that there is no achievement to unlock. The request is repeated
    // whenever a solved picture is opened.
    if (int index = StoryPictureIndex(key); index >= 0)
      Achievements::Current().UnlockAchievement(StoryAchievement(index), {});
    // Removes an illustration left by an earlier build, which would otherwise stay on screen under
    // no handle.
    if (mIllust) mIllust->Destroy();
    mIllust = GetWorld().Spawn(std::to_string(key), _illust.Get());
    if (!mIllust) engine::Log::Warning("big picture popup: no illustration for picture ", key);
    if (_swapButton) _swapButton->GetNode().SetActive(true);
    const std::string keyText = std::to_string(key);
    // Finding the key in ClearKeys selects the animated reveal. ShowCompleted then empties the
    // list, so the next opening takes the short path.
    ShowCompleted(key, std::find(game.ClearKeys.begin(), game.ClearKeys.end(), keyText) != game.ClearKeys.end());
    CheckEndings();
    solved = kTileCount;
  } else {
    if (_swapButton) _swapButton->GetNode().SetActive(false);
    auto& preferences = GetWorld().GetServices().preferences;
    // The plan settles how each tile looks and whether it is revealed; the loop below only applies
    // it.
    const TileGridPlan plan = PlanTileGrid(key, record, kTileCount, game.ClearKeys,
                                           [&](const std::string& stateKey) { return preferences.HasKey(stateKey); });
    solved = plan.solved;
    float revealDelay = kTileRevealDelay;
    const int size = info->size;
    engine::Handle<BigMapPopup> self(this);
    // Bounded by both counts, so a layout with fewer children than kTileCount is not read past its
    // end.
    for (int t = 0; t < std::min(kTileCount, tiles->ChildCount()); ++t) {
      engine::Node& tile = *tiles->Child(t);
      // Undoes the switching off of presses that the solved view does on these same tiles.
      if (auto* image = tile.GetComponent<engine::UiImage>()) image->bRaycastTarget = true;
      ShowTileButton(tile, plan.tiles[t], *info, t, tileSprites, [self, t, size] {
        if (self) self->TileButton(t, size);
      });
      if (plan.tiles[t].bReveal) {
        RevealTile(tile, revealDelay);
        // Only revealed tiles add to the delay, so the third one starts two staggers after the
        // first, however many other tiles lie between them.
        revealDelay += kTileRevealStagger;
      }
    }
    // Text tweens still running could write over the texts set below.
    for (engine::Label* label : {_storyTitleText.Get(), _storyText.Get()})
      if (label) GetWorld().GetTweens().Kill(*label);
    if (_storyTitleText) _storyTitleText->text = "???";
    if (_storyText) _storyText->text.clear();
  }
  if (_progressText) {
    // Until it is solved, the first story picture gets its text from FirstStoryProgress; another
    // picture with seven solved tiles shows "7 / 25".
    const bool bFirstUnsolved = key == kFirstStoryPicture && !(record && record->bClear);
    _progressText->text = bFirstUnsolved ? FirstStoryProgress(solved) : std::to_string(solved) + " / 25";
  }
  // A size of 15 gives "15X15"; sizes other than these three leave the label as it is.
  if (sizeText && (info->size == 10 || info->size == 15 || info->size == 20))
    sizeText->text = std::to_string(info->size) + "X" + std::to_string(info->size);
  if (modeText && IsSupportedLanguage(language)) modeText->text = kMode.For(language);
}

// Draws every tile as solved, then either swaps straight to the illustration or plays the reveal
// of a picture just completed. Build has to check the key and _tiles beforehand, since both are
// dereferenced here without a test.
void BigMapPopup::ShowCompleted(int key, bool bJustCompleted) {
  auto& game = GameManager::Instance();
  const ImageInfo& info = *ImageInfoManager::Instance().bigImageInfoContainer.Find(key);
  const int language = ImageInfoManager::Instance().GetLanguage();
  engine::World* world = &GetWorld();
  engine::Node& tiles = *_tiles;
  engine::Handle<BigMapPopup> self(this);
  const TilePlan solvedTile{TileLook::Solved, false};
  for (int t = 0; t < std::min(kTileCount, tiles.ChildCount()); ++t) {
    engine::Node& tile = *tiles.Child(t);
    ShowTileButton(tile, solvedTile, info, t, tileSprites, [self, t, size = info.size] {
      if (self) self->TileButton(t, size);
    });
    auto* image = tile.GetComponent<engine::UiImage>();
    if (!image) continue;
    // Tiles about to fade out take no presses; SwapButton allows them again when it brings the
    // grid back.
    image->bRaycastTarget = false;
    if (bJustCompleted) tweens::FadeAlpha(*world, *image, 0, kTileFade).SetDelay(1);
  }
  for (engine::Label* label : {_storyTitleText.Get(), _storyText.Get()})
    if (label) world->GetTweens().Kill(*label);
  const std::string title = info.Title(language), story = info.Story(language);
  if (!bJustCompleted) {
    if (_storyTitleText) _storyTitleText->text = title;
    if (_storyText) _storyText->text = story;
    // Build has just made the grid active, so this swap goes to the illustration. It also plays
    // the button sound and brings the swap button back when it ends.
    SwapButton();
    return;
  }
  SoundManager::Instance().PlaySFX("GetIllust", false, 0);
  // Emptied so that the reveal is not repeated at the next opening.
  game.ClearKeys.clear();
  // Hidden until finish runs, so that no swap can start in the middle of the reveal.
  if (_swapButton) _swapButton->GetNode().SetActive(false);
  // The typing time grows with the text: a title of typed length 10 gets 0.2 * 10 = 2 seconds, a
  // story of 100 gets 0.05 * 100 = 5. Linear easing keeps the pace even.
  if (_storyTitleText) TypeText(*_storyTitleText, title, 0.2f * TypedLength(title), 0.5f).SetEase(engine::Ease::Linear);
  if (_storyText) TypeText(*_storyText, story, 0.05f * TypedLength(story), 0.5f).SetEase(engine::Ease::Linear);
  engine::Node* effect = SpawnOver(*world, illustEffectTemplate, tiles);
  // The common end of the reveal, with or without a glow: the grid goes, the swap button returns
  // and the illustration starts to move.
  auto finish = [self] {
    if (!self) return;
    if (self->_tiles) self->_tiles->SetActive(false);
    if (self->_swapButton) self->_swapButton->GetNode().SetActive(true);
    SetIllustrationRunning(self->mIllust.Get(), true);
  };
  auto* glow = effect ? effect->GetComponent<engine::UiImage>() : nullptr;
  if (!glow) {
    // Without a glow this waits 1.5 seconds, the tiles' one second of delay plus their half-second
    // fade, so the grid is hidden only once it has faded out.
    CallLater(1 + kTileFade, [self, finish] {
      if (self && self->_tileBackImage) self->_tileBackImage->SetActive(false);
      finish();
    });
    return;
  }
  glow->color.a = 0;
  engine::Handle<engine::Node> effectHandle(effect);
  // The glow is at its brightest after 0.5 + 0.5 = 1 second, just as the tiles begin to fade, and
  // covers the removal of the background. It then fades along with them.
  tweens::FadeAlpha(*world, *glow, 1, kTileFade).SetDelay(0.5f).OnComplete([self, world, effectHandle, finish] {
    if (self && self->_tileBackImage) self->_tileBackImage->SetActive(false);
    auto* image = effectHandle ? effectHandle->GetComponent<engine::UiImage>() : nullptr;
    // Even if the effect has gone, finish must run, or the grid would stay and the swap button
    // would remain hidden.
    if (!image) return finish();
    tweens::FadeAlpha(*world, *image, 0, kTileFade).OnComplete([effectHandle, finish] {
      finish();
      if (effectHandle) effectHandle->Destroy();
    });
  });
}

// Reveals one tile and, if a template is set, lays an effect over it that starts after the same
// delay. The effect's tweens share one duration, so it can be destroyed when the scaling ends.
void BigMapPopup::RevealTile(engine::Node& tile, float delay) {
  RevealTileButton(GetWorld(), tile, delay);
  engine::Node* effect = SpawnOver(GetWorld(), tileEffectTemplate, tile);
  if (!effect) return;
  engine::World* world = &GetWorld();
  if (auto* image = effect->GetComponent<engine::UiImage>()) {
    image->color.a = 0;
    tweens::FadeAlpha(*world, *image, 1, kTileFade).SetDelay(delay);
  }
  tweens::RotateTo(*world, *effect, 0, kTileFade).SetDelay(delay);
  engine::Handle<engine::Node> effectHandle(effect);
  tweens::ScaleTo(*world, *effect, 1, kTileFade).SetDelay(delay).OnComplete([effectHandle] {
    if (effectHandle) effectHandle->Destroy();
  });
}

// Assumes that both endings are due, then lets each unsolved big picture cancel the one of its
// story part; a picture without a record counts as unsolved. Once both endings are on record the
// members are left alone, as PostProcessOnClose tests the record before them.
void BigMapPopup::CheckEndings() {
  const UserData& userData = UserDatabase::GetUserData();
  if (userData.bEnding && userData.bEnding2) return;
  bEnding = bEnding2 = true;
  for (const auto& [key, info] : ImageInfoManager::Instance().bigImageInfoContainer) {
    const MapData* record = userData.FindMapData(key);
    if (record && record->bClear) continue;
    (StoryPartOfKey(key) == 1 ? bEnding : bEnding2) = false;
  }
}

// The tile index, the scene to return to and the size as text, such as "15", are set before the
// load so that the next scene finds them in GameManager.
void BigMapPopup::TileButton(int index, int imageSize) {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  auto& game = GameManager::Instance();
  game.GridIndex = index;
  game.PrevSceneName = GetWorld().ActiveSceneName();
  game.Category = std::to_string(imageSize);
  GetWorld().LoadScene(scenes::kIngame);
}

// Toggles between grid and illustration; whether the grid is active gives the direction. The swap
// button stays hidden until the last fade ends, so a second press cannot interrupt the swap.
void BigMapPopup::SwapButton() {
  if (_swapButton) _swapButton->GetNode().SetActive(false);
  SoundManager::Instance().PlaySFX("Button", false, 0);
  engine::Node* tiles = _tiles.Get();
  if (!tiles) return;
  engine::World* world = &GetWorld();
  engine::Handle<BigMapPopup> self(this);
  const bool bGridShown = tiles->ActiveSelf();
  // The grid must be active before its tiles can fade in. In the other direction it stays active
  // until they have faded out.
  if (!bGridShown) {
    tiles->SetActive(true);
    SetIllustrationRunning(mIllust.Get(), false);
  }
  if (_tileBackImage) _tileBackImage->SetActive(!bGridShown);
  const int count = std::min(kTileCount, tiles->ChildCount());
  for (int t = 0; t < count; ++t) {
    auto* image = tiles->Child(t)->GetComponent<engine::UiImage>();
    if (!image) continue;
    image->bRaycastTarget = !bGridShown;
    // A fade left from an earlier swap or reveal would compete for the same alpha.
    world->GetTweens().Kill(*image);
    auto& fade = tweens::FadeAlpha(*world, *image, bGridShown ? 0 : 1, kTileFade).SetDelay(kSwapStagger * t);
    // The last tile has the longest delay, so the end of its fade is the end of the swap.
    if (t + 1 < count) continue;
    fade.OnComplete([self, bGridShown] {
      if (!self) return;
      if (bGridShown) {
        if (self->_tiles) self->_tiles->SetActive(false);
        SetIllustrationRunning(self->mIllust.Get(), true);
      }
      if (self->_swapButton) self->_swapButton->GetNode().SetActive(true);
    });
  }
}

// Starts the closing and, kCloseStepDelay later, the step that decides what follows it.
void BigMapPopup::CloseButton() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  Close({});
  // The step outlives the popup, which hides itself when the closing ends.
  engine::Handle<BigMapPopup> self(this);
  auto step = [self] {
    if (self) self->PostProcessOnClose();
  };
  if (_chapter)
    _chapter->CallLater(kCloseStepDelay, step);
  else
    CallLater(kCloseStepDelay, step);
}

// Runs the step once the cover is opaque, so that a scene change happens out of sight, or at once
// when there is no cover.
void BigMapPopup::CoverThen(std::function<void()> then) {
  engine::UiImage* cover = _fadeImage.Get();
  if (!cover) return then();
  cover->color = engine::Color::White().WithAlpha(0);
  cover->GetNode().SetActive(true);
  tweens::FadeAlpha(GetWorld(), *cover, 1, 0.5f).OnComplete(std::move(then));
}

// Takes the first outcome that applies: the first ending, the second, the clear animation of this
// picture's episode, or the plain chapter UI. Only one runs per close, so if both endings are due
// the second has to wait for another close.
void BigMapPopup::PostProcessOnClose() {
  UserData& userData = UserDatabase::GetUserData();
  auto& preferences = GetWorld().GetServices().preferences;
  engine::World* world = &GetWorld();
  engine::Handle<BigMapPopup> self(this);
  auto ending = [&](bool UserData::*flag, const char* prefKey, const char* scene) {
    // The step runs after the fade, when the parameters of this call are gone, so it holds copies
    // of them.
    CoverThen([self, world, flag, prefKey, scene, &preferences] {
      UserData& data = UserDatabase::GetUserData();
      data.*flag = true;
      // Saved before the scene loads, so the ending stays on record even if the game stops while
      // it plays.
      UserDatabase::SaveUserData(true);
      // The presence of the key is what counts, not its value.
      if (!preferences.HasKey(prefKey)) {
        preferences.SetInt(prefKey, 0);
        world->LoadScene(scene);
        return;
      }
      // The ending was seen on another install: back to the episode instead of a white screen.
      if (!self) return;
      if (self->_fadeImage) self->_fadeImage->GetNode().SetActive(false);
      if (self->_chapter) self->_chapter->PopupUI();
    });
  };
  if (!userData.bEnding && bEnding) return ending(&UserData::bEnding, prefs::kEnding, scenes::kEnding);
  if (!userData.bEnding2 && bEnding2) return ending(&UserData::bEnding2, prefs::kEnding2, scenes::kEnding2);
  const int key = GameManager::Instance().ImageKey;
  // The position in kStoryPictures is also the episode's index in chapterClearAnimList. An entry
  // is passed over unless it is the picture being closed, is solved and has its animation still to
  // be played.
  for (size_t i = 0; i < kStoryPictures.size(); ++i) {
    const MapData* record = userData.FindMapData(kStoryPictures[i]);
    if (kStoryPictures[i] != key || i >= userData.chapterClearAnimList.size() || !userData.chapterClearAnimList[i] ||
        !(record && record->bClear))
      continue;
    // Marked as played and saved before the animation starts, so that it does not come again at
    // the next close.
    userData.chapterClearAnimList[i] = false;
    UserDatabase::SaveUserData(true);
    if (_chapter) _chapter->ExitAnim();
    return;
  }
  if (_chapter) _chapter->PopupUI();
}

void BigMapPopup::OnUpdate() {
  // Escape takes the same path as the close button, with its sound and delayed step.
  if (GetWorld().GetServices().input.KeyDown(engine::Key::Escape)) CloseButton();
}

}  // namespace pixeltale
