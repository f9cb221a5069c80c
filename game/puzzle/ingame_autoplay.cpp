/*
 * Spends a hint on a demonstration that solves the rest of the board in front of the player. The
 * button handler charges the hint, then AutoPlay settles the board, asks the solver for a list of
 * steps and starts a coroutine that plays them in real time. bAutoPlay ties the parts together: it
 * is raised before the coroutine starts, lowered by the stop button and read after each wait. A
 * step enters the model at once, while its drawing follows cell by cell.
 */
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/puzzle/ingame.h"
#include "game/puzzle/solver/solve_nonogram.h"
#include "game/state/preference_keys.h"
#include "game/services/sound_manager.h"
#include "game/state/user_database.h"
#include "game/ui/popup.h"

namespace pixeltale {

namespace {

// A run of 10 cells is drawn over 9 * 0.025 = 0.225 s, within the steady 0.3 s step; a run of 20
// takes 0.475 s and may still be appearing when the next step begins.
constexpr float kSweepSecondsPerCell = 0.025f;
constexpr float kOverlaySeconds = 0.5f;
constexpr float kRingSeconds = 0.1f;
// The fog's soft rim reaches a little past the board's edge.
constexpr float kFogOverBoard = 1.1f;

// Slow at first so the player can follow, then a steady pace.
float StepInterval(size_t k) { return k < 5 ? 1.1f - 0.2f * static_cast<float>(k) : 0.3f; }

}  // namespace

void Ingame::HintButtonEvent() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  // The bAutoPlay test keeps a second press during a demonstration from spending another hint.
  if (!IsStarted() || !bPlayingGame || bAutoPlay) return;
  UserData& data = UserDatabase::GetUserData();
  if (data.hint <= 0) {
    engine::Log::Message("no hints left");
    if (notEnoughHint) notEnoughHint->Open({});
    return;
  }
  --data.hint;
  ShowHintCount();
  AutoPlay();
}

void Ingame::ShowHintCount() {
  if (!hintText) return;
  int hint = UserDatabase::GetUserData().hint;
  hintText->text = hint < 1 ? "+" : std::to_string(hint);
}

void Ingame::AutoPlay() {
  // The glass would hide the demonstration's cells; its toggle's handler stores the change.
  if (magnifyToggle && magnifyToggle->IsOn())
    magnifyToggle->SetIsOn(false);
  else if (IsOptionOn(prefs::kMagnifying))
    MagnifyToggle(false);
  // Goes before the overlay, whose fog is measured from the board's place on screen.
  ResetZoom();
  SoundManager::Instance().PlaySFX("Button", false, 0);
  ShowAutoPlayOverlay();
  // The demonstration's marks are not the player's moves and cannot be taken back between them.
  undoHistory.Clear();
  RefreshUndoButtons();
  // The solver starts from the marks on the board, so those that contradict the solution must go
  // first.
  RemoveWrongMarks();
  SolveNonogram();
  // Steps 0 to 4 wait 1.1, 0.9, 0.7, 0.5 and 0.3 s, and the later ones 0.3 s.
  for (size_t k = 0; k < autoPlaySequenceList.size(); ++k) autoPlaySequenceList[k].interval = StepInterval(k);
  bAutoPlay = true;
  if (optionToggle) optionToggle->bInteractable = false;
  // A demonstration stopped during its wait would otherwise wake up inside this one.
  StopRoutine(autoPlayRoutine);
  autoPlayRoutine = StartRoutine(PlayAutoSequence());
}

// Only lowers the flag: the routine notices when its current wait ends, and does the cleanup
// itself.
void Ingame::AutoPlayStopButtonEvent() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  bAutoPlay = false;
}

// The qualified name calls the free function; unqualified, it would find this member again.
void Ingame::SolveNonogram() { autoPlaySequenceList = pixeltale::SolveNonogram(solution, model.tileChecker); }

void Ingame::DelayExecutor(float delay, std::function<void()> action) {
  if (delay <= 0) {
    action();
    return;
  }
  CallLaterRealtime(delay, std::move(action));
}

void Ingame::ResetZoom() {
  engine::Node& fill = pixelTileRenderer->GetNode();
  fill.SetPosition(mainPos);
  fill.SetLocalScale({1, 1, 1});
  CalculateTileSize();
  SetGridlineTransform();
  SetTagTransform();
  SetGuideNumberPos();
  ClampBoard();
}

// Filled cells outside the picture become crosses and crosses on picture cells become empty; cells
// coded kCellWrong stay as they are.
void Ingame::RemoveWrongMarks() {
  for (int y = 0; y < Size(); ++y)
    for (int x = 0; x < Size(); ++x) {
      int code = model.tileChecker.At(x, y);
      bool bPicture = IsSolutionFilled(x, y);
      if (code == kCellFilled && !bPicture) {
        DrawEmpty(x, y);
        DrawCross(x, y, *xImage);
        model.tileChecker.Set(x, y, kCellCrossed);
        CheckRow(y);
        CheckCol(x);
      } else if (code == kCellCrossed && bPicture) {
        DrawCross(x, y, xTransparentImage);
        model.tileChecker.Set(x, y, kCellEmpty);
      }
    }
  ApplyLayers();
}

void Ingame::ShowAutoPlayOverlay() {
  auto& tweens = GetWorld().GetTweens();
  if (autoPlayMask) {
    engine::CanvasGroup* group = autoPlayMask.Get();
    group->GetNode().SetActive(true);
    tweens.Kill(*group);
    group->alpha = 0;
    tweens.To<float>(*group, [group] { return group->alpha; }, [group](float v) { group->alpha = v; }, 1,
                     kOverlaySeconds);
  }
  if (autoPlayFog && boardPosOnCanvas && mainCamera) {
    engine::UiRect* fog = autoPlayFog.Get();
    fog->SetAnchors(boardPosOnCanvas->AnchorMin(), boardPosOnCanvas->AnchorMax());
    engine::Rect bounds = FillBounds();
    engine::Vec2 low, high;
    // Opposite corners go from world to screen to local coordinates, so their midpoint tells how
    // far the board's centre lies from that rect's local origin.
    boardPosOnCanvas->ScreenToLocal(mainCamera->WorldToScreenPoint({bounds.x, bounds.y}), low);
    boardPosOnCanvas->ScreenToLocal(mainCamera->WorldToScreenPoint({bounds.XMax(), bounds.YMax()}), high);
    // The screen fit may have moved the board off its anchor.
    fog->SetAnchoredPosition(boardPosOnCanvas->AnchoredPosition() + (low + high) / 2);
    fog->SetSize({std::abs(high.x - low.x) * kFogOverBoard, std::abs(high.y - low.y) * kFogOverBoard});
  }
  if (autoPlayStopButton) {
    engine::UiRect* button = autoPlayStopButton.Get();
    engine::Node& stop = button->GetNode();
    button->SetAnchoredPosition({0, button->AnchoredPosition().y});
    tweens.Kill(stop);
    stop.SetLocalScale(0);
    tweens
        .To<float>(
            stop, [&stop] { return stop.LocalScale().x; }, [&stop](float v) { stop.SetLocalScale(v); }, 1,
            kOverlaySeconds)
        .SetEase(engine::Ease::OutBack);
  }
}

void Ingame::EndAutoPlay() {
  if (autoPlayMask) autoPlayMask->GetNode().SetActive(false);
  if (optionToggle) optionToggle->bInteractable = true;
  bAutoPlay = false;
}

void Ingame::PlayStepCell(bool bFill, int x, int y) {
  if (bFill) {
    DrawFilled(x, y, *pixelTileImage);
    pixelBoardImage->Apply();
  } else {
    DrawCross(x, y, *xImage);
    xBoardImage->Apply();
  }
}

engine::Routine Ingame::PlayAutoSequence() {
  if (autoPlayRingImage) autoPlayRingImage->fillAmount = 0;
  // A copy, because SolveNonogram replaces the member list and this routine sleeps between steps.
  const std::vector<SolveStep> steps = autoPlaySequenceList;
  for (size_t k = 0; k < steps.size(); ++k) {
    const SolveStep step = steps[k];
    co_await engine::WaitRealSeconds(step.interval);
    // Tested after the wait and before any mark, so a stop leaves the current step wholly undone.
    if (!bAutoPlay) {
      EndAutoPlay();
      co_return;
    }
    SoundManager::Instance().PlaySFX("PixelSelect", false, 0);
    for (int p = step.start; p <= step.end; ++p) {
      // A column step with index 3, start 5 and end 7 covers (3, 5), (3, 6) and (3, 7).
      int x = step.bRow ? p : step.index, y = step.bRow ? step.index : p;
      // The whole run is in the model before CheckAnswer judges it, though its third cell is drawn
      // only 0.05 s later.
      model.tileChecker.Set(x, y, step.bFill ? kCellFilled : kCellCrossed);
      DelayExecutor(static_cast<float>(p - step.start) * kSweepSecondsPerCell,
                    [this, bFill = step.bFill, x, y] { PlayStepCell(bFill, x, y); });
    }
    // Crosses are not judged here; the call after the loop saves them if play is still on.
    if (step.bFill) CheckAnswer(step.bRow, step.index, step.start, step.end);
    if (autoPlayRingImage) {
      engine::UiImage* ring = autoPlayRingImage.Get();
      float share = static_cast<float>(k + 1) / static_cast<float>(steps.size());
      GetWorld().GetTweens().Kill(*ring);
      GetWorld()
          .GetTweens()
          .To<float>(
              *ring, [ring] { return ring->fillAmount; }, [ring](float v) { ring->fillAmount = v; }, share,
              kRingSeconds)
          .SetUnscaled();
    }
  }
  // Returns at once if a fill above already completed the picture, since bPlayingGame is then
  // false.
  LocalSaveAndJudgeComplete();
  EndAutoPlay();
}

}  // namespace pixeltale
