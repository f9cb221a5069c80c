/*
 * Runs an episode scene by asking the rules for a plan and applying it to the scene's nodes,
 * camera and animator. OnStart applies the start plan; EntranceAnim applies the entrance plan,
 * spends the first-time flag and then records this scene as the previous one. PopupUI zooms the
 * panel's boards in one after another, and the end of one chosen zoom calls PanelShown, which
 * brings up the guidance and sets the camera flag. What passes between scenes is GameManager's
 * previous and destination names and the saved user data.
 */
#include "game/story/episodes/episode_chapter.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "game/services/sound_manager.h"
#include "game/state/episodes.h"
#include "game/state/game_manager.h"
#include "game/state/preference_keys.h"
#include "game/state/user_database.h"
#include "game/story/episodes/episode_titles.h"
#include "game/ui/popup.h"
#include "game/ui/tweens.h"

namespace pixeltale {

namespace {

constexpr engine::Vec3 kPartTwoHubView{5.42f, 0, -10};
constexpr int kFoldToggleChild = 3;
// The first part's left end is worked out for its 16.8-unit backgrounds at the camera size 7.3.
constexpr float kPartOneHalfWidth = 8.4f;
constexpr int kIntroGuidingFirstPicture = 2;

}  // namespace

episodes::Visit EpisodeChapter::CurrentVisit() const {
  const auto& game = GameManager::Instance();
  return {GetWorld().ActiveSceneName(), game.PrevSceneName, game.DestSceneName};
}

void EpisodeChapter::OnStart() {
  Chapter::OnStart();
  auto& game = GameManager::Instance();
  // Settled before the plan is made, because PlanStart compares the destination with this scene to
  // decide on the skip button.
  const std::string dest = episodes::NormalizedDestination(rules, game.DestSceneName);
  if (dest != game.DestSceneName) {
    engine::Log::Warning("episode: destination \"", game.DestSceneName, "\" names no scene; heading for ", dest);
    game.DestSceneName = dest;
  }
  const episodes::StartPlan plan = episodes::PlanStart(rules, CurrentVisit(), UserDatabase::GetUserData());
  if (plan.bMainBackground && _mainBackground) _mainBackground->SetActive(true);
  if (plan.bHideBird && _bird) _bird->SetActive(false);
  if (plan.bSkipButton && _skipButton) _skipButton->SetActive(true);
  // Has to come before the bCameraX step: a returning visit to a second-part follower sets both,
  // and its return position must win.
  if (plan.bCameraAtRightEnd) SetCameraX(CameraRange().right);
  if (plan.bCameraPartTwoHubView)
    if (engine::Camera* camera = MainCamera()) camera->GetNode().SetPosition(kPartTwoHubView);
  // The hub's view stands beside the episode's picture, over the main background; every other
  // place is kept where a drag could take the camera, so a wide screen never sees past the
  // picture's edge and the first drag does not jump.
  if (plan.bCameraX) SetCameraX(plan.bMainBackground ? plan.cameraX : CameraRange().Clamp(plan.cameraX));
  if (!animator) return;
  for (const auto& trigger : plan.triggers) animator->SetTrigger(trigger);
  for (const auto& [name, value] : plan.bools) animator->SetBool(name, value);
}

void EpisodeChapter::EntranceAnim() {
  const episodes::Visit visit = CurrentVisit();
  const episodes::EntrancePlan plan = episodes::PlanEntrance(rules, visit, UserDatabase::GetUserData());
  if (plan.bPopupUI) PopupUI();
  if (plan.bClearEntranceFlag) {
    // The plan only asks for the flag to go. It is cleared and saved here, even when there is no
    // animator to play the entrance.
    UserDatabase::GetUserData().chapterEntranceAnimList[rules.index] = false;
    UserDatabase::SaveUserData(true);
  }
  if (animator) {
    if (plan.bEnableAnimator) animator->SetEnabled(true);
    if (!plan.trigger.empty()) animator->SetTrigger(plan.trigger);
  }
  // From here on CurrentVisit reports this scene as its own predecessor, so whatever depends on
  // where the player came from must be read earlier.
  GameManager::Instance().PrevSceneName = visit.scene;
}

const LocalizedText* EpisodeChapter::Title() const { return &episodes::EpisodeTitle(rules.index); }

std::string EpisodeChapter::SkipDestination() const {
  return episodes::NormalizedDestination(rules, GameManager::Instance().DestSceneName);
}

void EpisodeChapter::ExitAnim() {
  if (rules.bExits) Chapter::ExitAnim();
}

void EpisodeChapter::PopupUI() {
  if (IsLeaving() || PanelIsUp() || !_chapterUI) return;
  Popup& panel = *_chapterUI;
  // Closing the panel for a picture hid it; it comes back with its boards.
  panel.GetNode().SetActive(true);
  engine::World& world = GetWorld();
  if (panel.backgroundImage) tweens::FadeAlpha(world, *panel.backgroundImage, kPanelBackdropAlpha, kBoardSeconds);
  const int shown = episodes::BoardsShown(rules, UserDatabase::GetUserData(), static_cast<int>(panel.boardList.size()));
  const int last = episodes::LastShownBoard(rules, shown);
  engine::Handle<EpisodeChapter> self(this);
  for (int k = 0; k < shown; ++k) {
    engine::Node* board = panel.boardList[static_cast<size_t>(k)].Get();
    if (!board) continue;
    world.GetTweens().Kill(*board);
    // Board k starts 0.1 s after board k - 1 and takes 0.3 s: with three boards the delays are 0,
    // 0.1 and 0.2, and the last one is full size after 0.5 s.
    engine::Tween& zoom = tweens::ScaleTo(world, *board, 1, kBoardSeconds).SetDelay(kBoardStagger * static_cast<float>(k));
    if (k == last)
      zoom.OnComplete([self] {
        // The zoom may end after this component is gone, so the callback goes through a handle and
        // not a bare pointer.
        if (self) self->PanelShown();
      });
  }
}

void EpisodeChapter::PanelShown() {
  if (IsLeaving() || !_chapterUI) return;
  const auto& data = UserDatabase::GetUserData();
  const bool bCleared = episodes::EpisodePictureCleared(rules, data);
  const int shown = episodes::BoardsShown(rules, data, static_cast<int>(_chapterUI->boardList.size()));
  // Works out the same board whose zoom led here, as long as the user data and the board list have
  // not changed since PopupUI.
  engine::Node* board = _chapterUI->boardList[static_cast<size_t>(episodes::LastShownBoard(rules, shown))].Get();
  if (engine::Node* fold = board ? board->Child(kFoldToggleChild) : nullptr; fold && !bCleared)
    if (auto* toggle = fold->GetComponent<engine::Toggle>()) toggle->SetIsOn(true);
  if (_fingerImage && !bCleared &&
      GetWorld().GetServices().preferences.GetInt(prefs::kIntro) == kIntroGuidingFirstPicture) {
    engine::UiImage& hand = *_fingerImage;
    hand.GetNode().SetActive(true);
    // The blink below loops forever, so an earlier one has to be killed before the alpha is reset.
    // Starting from 0, the hand takes one second to appear and one to vanish.
    GetWorld().GetTweens().Kill(hand);
    hand.color.a = 0;
    tweens::FadeAlpha(GetWorld(), hand, 1, kFingerSeconds).SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo);
  }
  bCameraMove = true;
  SoundManager::Instance().StopSFX("Button");
}

void EpisodeChapter::MoveCamera(float x, float duration) {
  engine::Camera* camera = MainCamera();
  if (!camera || IsLeaving()) return;
  engine::Node& view = camera->GetNode();
  GetWorld().GetTweens().Kill(view);
  // The clamp applies to whatever the rules ask for, so a fixed position outside the camera's
  // range ends at the nearest edge.
  engine::Tween& move = tweens::MoveX(GetWorld(), view, CameraRange().Clamp(x), duration);
  if (rules.bLinearCamera) move.SetEase(engine::Ease::Linear);
}

void EpisodeChapter::MoveCameraPosToCenter(float duration) { MoveCamera(rules.centerX, duration); }

void EpisodeChapter::MoveCameraPosToLeft(float duration) {
  const auto& device = GetWorld().GetServices().device;
  // Both sizes become floats so the ratio keeps its fraction, and a height of 0 counts as 1 to
  // avoid dividing by zero.
  const float aspect = static_cast<float>(device.ScreenWidth()) / static_cast<float>(std::max(1, device.ScreenHeight()));
  switch (rules.leftEnd) {
    case episodes::LeftEnd::None: return;
    case episodes::LeftEnd::Fixed: return MoveCamera(rules.leftX, duration);
    // Camera size times aspect is half the view's width, so this centre puts the view's left edge
    // at -8.4. At size 7.3 a 1080 by 1920 screen gives 4.11 - 8.4 = -4.29.
    case episodes::LeftEnd::PartOne: return MoveCamera(kCameraSize * aspect - kPartOneHalfWidth, duration);
    case episodes::LeftEnd::PartTwo: return MoveCamera(CameraRange().left, duration);
  }
}

void EpisodeChapter::ChangeCharacterSorting(int sortingOrder) {
  if (character) character->sortingOrder = sortingOrder;
}

void EpisodeChapter::MoveNextScene() {
  const char* next = episodes::EpisodeOf(rules).nextScene;
  if (IsLeaving() || !next) return;
  auto& game = GameManager::Instance();
  // Changed only after the checks above, so a call that leads nowhere leaves the destination
  // alone. A player merely passing through keeps the later destination.
  game.DestSceneName = episodes::DestinationAfter(rules, game.DestSceneName);
  LeaveTo(next);
}

}  // namespace pixeltale
