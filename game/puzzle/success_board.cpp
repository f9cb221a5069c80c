/*
 * Runs the result screen: on start it wires the buttons, plays a sound, fills in picture and
 * caption by one of two routes, the practice puzzle's or the catalogue's, and then starts the
 * reveal. What was solved is read from GameManager, and the next choice is written back there
 * before the puzzle scene loads. Tween and button callbacks run later than the code that registers
 * them, so they hold handles and test them before use.
 */
#include "game/puzzle/success_board.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/puzzle/result_board_parts.h"
#include "game/puzzle/result_caption.h"
#include "game/services/achievements.h"
#include "game/services/review_prompt.h"
#include "game/services/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/image_info_manager.h"
#include "game/state/normal_clear_count.h"
#include "game/state/preference_keys.h"
#include "game/state/scene_names.h"
#include "game/state/user_database.h"
#include "game/ui/text_typing.h"
#include "game/ui/tweens.h"

namespace pixeltale {

namespace {

// Getter and setter reach the image through a handle and test it, so a tween that outlives the
// image reads 0 and writes nothing.
void TweenAlpha(engine::World& world, engine::UiImage& image, float alpha, float seconds, float delay = 0) {
  engine::Handle<engine::UiImage> target(image);
  world.GetTweens()
      .To<float>(
          image, [target] { return target ? target->color.a : 0.0f; },
          [target](float a) {
            if (target) target->color.a = a;
          },
          alpha, seconds)
      .SetDelay(delay);
}

// Gives nullptr for a category outside these three sizes, which the caller takes to mean there is
// nothing to report.
const char* StartAchievementOf(int imageKey) {
  std::string category = NormalCategoryOfKey(imageKey);
  if (category == "10") return achievement::k10x10Start;
  if (category == "15") return achievement::k15x15Start;
  if (category == "20") return achievement::k20x20Start;
  return nullptr;
}

// The scene the player came from picks the catalogue: kMain means the normal pictures, any other
// scene the big ones. NextButton makes the same test, so the two have to change together.
const ImageInfo* PictureOf(int imageKey) {
  auto& catalogue = ImageInfoManager::Instance();
  bool bNormal = GameManager::Instance().PrevSceneName == scenes::kMain;
  return bNormal ? catalogue.normalImageInfoContainer.Find(imageKey) : catalogue.bigImageInfoContainer.Find(imageKey);
}

}  // namespace

bool SuccessBoard::IsHowTo() const { return GetWorld().ActiveSceneName() == scenes::kHowTo; }

void SuccessBoard::OnStart() {
  // NextNormalPuzzle checks awards against this list, so it is parsed before the buttons are
  // wired. The practice puzzle leaves through LeaveHowTo and does not need it.
  if (!IsHowTo()) normalAwardListData = ParseNormalAwardList(textAsset);
  engine::Handle<SuccessBoard> self(this);
  if (listButton)
    listButton->onClick.AddListener([self] {
      if (self) self->ListButton();
    });
  if (nextButton)
    nextButton->onClick.AddListener([self] {
      if (self) self->NextButton();
    });
  SoundManager::Instance().PlaySFX("Clear", false, 0);
  if (IsHowTo())
    ShowHowToResult();
  else
    ShowPuzzleResult();
  // Called even when no picture was found, because the buttons slide in only once the reveal has
  // finished.
  Animate();
}

void SuccessBoard::ShowHowToResult() {
  if (sizeTextImage) sizeTextImage->GetNode().SetActive(false);
  auto bytes = GetWorld().GetServices().resources.ReadBytes(kHowToPicture);
  // A missing file and bytes that do not decode both end as an empty optional, so one warning
  // covers the two cases and the caption is still typed.
  auto picture = bytes ? engine::Image::DecodePng(*bytes) : std::nullopt;
  if (picture)
    ShowResultPicture(std::move(*picture));
  else
    engine::Log::Warning("success board: the practice picture ", kHowToPicture, " is missing");
  TypedCaption caption = HowToCaption(ImageInfoManager::Instance().GetLanguage());
  if (resultText) TypeText(*resultText, caption.text, caption.seconds, kRevealDelay);
}

void SuccessBoard::ShowPuzzleResult() {
  const auto& game = GameManager::Instance();
  // Reported before the catalogue lookup, so a picture missing from the catalogue does not hold it
  // back. The empty callback means the outcome is not followed up.
  if (const char* id = StartAchievementOf(game.ImageKey)) Achievements::Current().UnlockAchievement(id, {});
  result_board::ShowSizeBadge(sizeTextImage.Get(), sizeTextSprites, game.Category);
  const ImageInfo* info = PictureOf(game.ImageKey);
  if (!info) {
    engine::Log::Warning("success board: picture ", game.ImageKey, " is not in the catalogue");
    return;
  }
  ShowResultPicture(CutTile(*info, game.GridIndex));
  const MapData* progress = UserDatabase::GetUserData().FindMapData(game.ImageKey);
  TypedCaption caption = SuccessCaption(*info, progress, game.ImageKey, ImageInfoManager::Instance().GetLanguage());
  if (resultText) TypeText(*resultText, caption.text, caption.seconds, kRevealDelay);
}

void SuccessBoard::ShowResultPicture(engine::Image picture) {
  if (!resultImage) return;
  // Point filtering keeps a tile's pixels as sharp squares when it is drawn enlarged. It is set
  // before the move below, after which picture no longer holds the image.
  picture.filter = engine::FilterMode::Point;
  picture.Apply();
  resultImage->sprite = engine::Sprite::FromImage(std::make_shared<engine::Image>(std::move(picture)));
}

void SuccessBoard::Animate() {
  AnimateEffect();
  engine::UiImage* image = resultImage.Get();
  if (!image) return;
  // Emptied at once so the picture stays hidden through the delay. With 0.5 s of delay and 0.5 s
  // of filling, the buttons start to slide about one second after this call.
  image->fillAmount = 0;
  engine::Handle<SuccessBoard> self(this);
  tweens::FillTo(GetWorld(), *image, 1.0f, kRevealSeconds)
      .SetDelay(kRevealDelay)
      .OnComplete([self] {
        // The board may be gone when the fill completes. The callback passed to the slide tests
        // the handle again, because the slide takes time of its own.
        if (!self) return;
        result_board::SlideButtonsIn(self->GetWorld(), {self->listButton, self->nextButton},
                                     result_board::ButtonRestY(self->GetNode()), [self] {
                                       // Counted only after the slide has ended, so a review
                                       // prompt does not appear over the reveal; practice solves
                                       // are not counted.
                                       if (self && !self->IsHowTo()) self->CountReview();
                                     });
      });
}

void SuccessBoard::AnimateEffect() {
  engine::UiImage* effect = effectImage.Get();
  if (!effect) return;
  engine::World& world = GetWorld();
  // The fade in takes 0.4 s and the move waits 0.5 s, so the effect is fully visible before it
  // travels. It moves from 0.5 s to 1.0 s, in step with the picture's reveal, and then fades out
  // until about 1.4 s.
  TweenAlpha(world, *effect, 1, kEffectFadeSeconds);
  engine::Handle<engine::UiImage> target(effect);
  engine::Node& effectNode = effect->GetNode();
  engine::Handle<engine::Node> moved(effectNode);
  world.GetTweens()
      .To<float>(
          effectNode, [moved] { return moved ? moved->LocalPosition().x : 0.0f; },
          [moved](float x) {
            if (!moved) return;
            // Read afresh on each update, so the tween drives x alone and leaves y and z to
            // whatever else sets them.
            engine::Vec3 p = moved->LocalPosition();
            moved->SetLocalPosition({x, p.y, p.z});
          },
          kEffectMoveX, kEffectMoveSeconds)
      .SetDelay(kRevealDelay)
      .OnComplete([target] {
        if (target) TweenAlpha(target->GetWorld(), *target, 0, kEffectFadeSeconds);
      });
}

void SuccessBoard::CountReview() {
  auto& preferences = GetWorld().GetServices().preferences;
  if (!preferences.HasKey(prefs::kReview)) {
    preferences.SetInt(prefs::kReview, 1);
    return;
  }
  // A stored count at the top of the range stays there rather than wrapping round.
  const int stored = preferences.GetInt(prefs::kReview);
  const int count = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
  preferences.SetInt(prefs::kReview, count);
  // Tested for equality, so later solves that take the count past this value do not ask again.
  if (count == GameManager::FirstReviewCount) ReviewPrompt::Current().Show();
}

void SuccessBoard::LeaveHowTo() {
  const auto& preferences = GetWorld().GetServices().preferences;
  // The default of -1 makes a preference that was never stored count as not being in the story.
  bool bInStory = preferences.GetInt(prefs::kIntro, -1) == 2;
  const std::string& story = GameManager::Instance().DestSceneName;
  // The story's scene is loaded only if the world has one by that name; otherwise the player lands
  // in the main scene.
  GetWorld().LoadScene(bInStory && GetWorld().Scenes().Has(story) ? story : std::string(scenes::kMain));
}

void SuccessBoard::ListButton() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  if (IsHowTo()) {
    LeaveHowTo();
    return;
  }
  auto& game = GameManager::Instance();
  if (game.ImageKey <= 9999) {
    const MapData* progress = UserDatabase::GetUserData().FindMapData(game.ImageKey);
    // One unfinished division is enough: {true, false, true} clears the flag, while all true, or
    // no progress entry, leaves it as it was.
    if (progress && std::find(progress->completeDivision.begin(), progress->completeDivision.end(), false) !=
                        progress->completeDivision.end())
      game.IsNormalBigClear = false;
  }
  result_board::LeaveToPreviousScene(GetWorld());
}

void SuccessBoard::NextButton() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  if (IsHowTo()) {
    LeaveHowTo();
    return;
  }
  bool bNormal = GameManager::Instance().PrevSceneName == scenes::kMain;
  // An empty choice is a normal outcome, not an error: it sends the player back to the scene they
  // came from.
  auto next = bNormal ? NextNormalPuzzle() : NextBigTile();
  if (next)
    OpenPuzzle(*next);
  else
    result_board::LeaveToPreviousScene(GetWorld());
}

std::optional<PuzzleChoice> SuccessBoard::NextNormalPuzzle() const {
  const auto& game = GameManager::Instance();
  const UserData& userData = UserDatabase::GetUserData();
  int cleared = NormalClearCount(userData, game.Category);
  // A new award is shown by the stage list, so the player goes there first.
  if (ReachesNewNormalAward(normalAwardListData, game.Category, game.PrevNormalClearCount, cleared))
    return std::nullopt;
  return FindNextNormalPuzzle(ImageInfoManager::Instance().normalImageInfoContainer, userData, game.ImageKey,
                              game.GridIndex);
}

// Stays within the current picture, so only the tile index can change. Empty when the picture is
// not in the catalogue or no unsolved tile is found.
std::optional<PuzzleChoice> SuccessBoard::NextBigTile() const {
  const auto& game = GameManager::Instance();
  const ImageInfo* info = ImageInfoManager::Instance().bigImageInfoContainer.Find(game.ImageKey);
  if (!info) return std::nullopt;
  auto tile = FindUnsolvedTile(UserDatabase::GetUserData().FindMapData(game.ImageKey), info->TileCount(),
                               game.GridIndex);
  if (!tile) return std::nullopt;
  return PuzzleChoice{game.ImageKey, *tile};
}

void SuccessBoard::OpenPuzzle(const PuzzleChoice& choice) {
  auto& game = GameManager::Instance();
  // Key and index are set as a pair before the load, since GameManager carries the choice across
  // scenes and this board later reads both to show the result.
  game.ImageKey = choice.imageKey;
  game.GridIndex = choice.gridIndex;
  GetWorld().LoadScene(scenes::kIngame);
}

}  // namespace pixeltale
