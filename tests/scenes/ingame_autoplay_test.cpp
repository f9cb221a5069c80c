/*
 * Presses the hint button on a freshly opened puzzle and follows the demonstration that plays the
 * solver's steps on the board. The fixture owns the puzzle, swaps the success board for a counter
 * and sets two hints. The tests compare the recorded sequence with a plan they compute themselves
 * from the same solution and board, then advance frames and read the cells to see which steps have
 * been played. The last tests look at the overlay instead: which control a touch reaches, and how
 * the covered controls are tinted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/board/board_screen_rects.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "game/puzzle/ingame.h"
#include "game/puzzle/solver/solve_nonogram.h"
#include "game/state/user_database.h"
#include "tests/support/opened_puzzle.h"

namespace {

using pixeltale::Ingame;
using pixeltale::SolveStep;
using testing_support::OpenedPuzzle;

struct Cell {
  int x, y;
};

// `start` and `end` are both included. A row step with index 4, start 2 and end 5 gives (2, 4),
// (3, 4), (4, 4) and (5, 4); a column step swaps the coordinates.
std::vector<Cell> CellsOf(const SolveStep& step) {
  std::vector<Cell> cells;
  for (int p = step.start; p <= step.end; ++p) cells.push_back(step.bRow ? Cell{p, step.index} : Cell{step.index, p});
  return cells;
}

// A fill step counts once all its cells are filled. A cross step counts as soon as none of its
// cells is empty, so filled and wrong cells pass too, and it can look played before its turn.
bool IsPlayed(const Ingame& ingame, const SolveStep& step) {
  for (Cell c : CellsOf(step)) {
    int code = ingame.model.tileChecker.At(c.x, c.y);
    if (step.bFill ? code != pixeltale::kCellFilled : code == pixeltale::kCellEmpty) return false;
  }
  return true;
}

struct AutoPlayTest : ::testing::Test {
  AutoPlayTest() : puzzle(1001), ingame(*puzzle.ingame) {
    // Counts the calls in place of the real success board, so a test can tell one opening from
    // none or two.
    ingame.showSuccessBoard = [this] { ++successes; };
    pixeltale::UserDatabase::GetUserData().hint = 2;
  }
  // Unscaled time, so that a changed timeScale does not bend the measurements.
  double Now() { return puzzle.app.World().GetClock().unscaledTime; }
  // Frames until the step has been played; returns the real time it took from `from`.
  double RunUntilPlayed(const SolveStep& step, double from) {
    // Gives up after 600 frames, ten seconds at 60 a second. The time is returned even then, and
    // is late enough to fail the caller's upper bound.
    for (int frame = 0; frame < 600 && !IsPlayed(ingame, step); ++frame) puzzle.app.Frames(1);
    return Now() - from;
  }
  void RunWhileAutoPlaying() {
    // The limit is two minutes of frames; a demonstration that hangs leaves bAutoPlay set for the
    // caller to find.
    for (int frame = 0; frame < 60 * 120 && ingame.bAutoPlay; ++frame) puzzle.app.Frames(1);
  }
  bool IsOverlayShown() { return ingame.autoPlayMask && ingame.autoPlayMask->GetNode().ActiveSelf(); }

  OpenedPuzzle puzzle;
  Ingame& ingame;
  int successes = 0;
};

TEST_F(AutoPlayTest, PlaysThePlanInOrderAtTheSlowingThenSteadyPaceInRealTime) {
  // Planned before the button is pressed, because playing changes the board the plan depends on.
  std::vector<SolveStep> plan = pixeltale::SolveNonogram(ingame.solution, ingame.model.tileChecker);
  // The timing loop below reads plan[0] to plan[6], one step for each of the seven intervals.
  ASSERT_GT(plan.size(), 6u);
  // The game's clock slowed down must not slow the demonstration.
  puzzle.app.World().GetClock().timeScale = 0.25f;
  ingame.HintButtonEvent();
  ASSERT_TRUE(ingame.bAutoPlay);
  EXPECT_TRUE(IsOverlayShown());
  ASSERT_EQ(ingame.autoPlaySequenceList.size(), plan.size());
  // Each interval is the wait before its step, so the steps fall due at 1.1, 2.0, 2.7, 3.2, 3.5,
  // 3.8 and 4.1 seconds.
  const float intervals[] = {1.1f, 0.9f, 0.7f, 0.5f, 0.3f, 0.3f, 0.3f};
  for (size_t k = 0; k < plan.size(); ++k) {
    SolveStep expected = plan[k];
    expected.interval = k < std::size(intervals) ? intervals[k] : 0.3f;
    EXPECT_NEAR(ingame.autoPlaySequenceList[k].interval, expected.interval, 1e-5f) << "step " << k;
    // The interval was compared with a tolerance above; copying it lets the equality check decide
    // on the other fields alone.
    expected.interval = ingame.autoPlaySequenceList[k].interval;
    EXPECT_EQ(ingame.autoPlaySequenceList[k], expected) << "step " << k;
  }

  double start = Now(), due = 0;
  const double frame = 1.0 / 60;
  for (size_t k = 0; k < std::size(intervals); ++k) {
    ASSERT_TRUE(plan[k].bFill) << "a cross over a finished line may be drawn before its step";
    due += intervals[k];
    // Asked before step k itself has run, so two steps played together would show. A plan of
    // exactly seven steps has no eighth to ask about.
    if (k + 1 < plan.size()) {
      EXPECT_FALSE(IsPlayed(ingame, plan[k + 1])) << "step " << k + 1 << " came early";
    }
    double at = RunUntilPlayed(plan[k], start);
    // A step may land on the first frame at or after its due time: the one due at 2.0 s has until
    // about 2.017 s.
    EXPECT_GE(at, due - 1e-6) << "step " << k;
    EXPECT_LE(at, due + frame + 1e-6) << "step " << k;
  }
}

TEST_F(AutoPlayTest, StopDuringTheWaitBeforeStepThreeKeepsTheFirstThreeSteps) {
  ingame.HintButtonEvent();
  std::vector<SolveStep> plan = ingame.autoPlaySequenceList;
  ASSERT_GT(plan.size(), 4u);
  // A cross step would leave its cells unfilled whether or not it was played, and the check on
  // plan[3] below would prove nothing.
  ASSERT_TRUE(plan[3].bFill);
  double start = Now();
  RunUntilPlayed(plan[2], start);
  // Five frames are about 0.08 s, well inside the 0.5 s wait before step 3.
  puzzle.app.Frames(5);
  ingame.AutoPlayStopButtonEvent();
  EXPECT_FALSE(ingame.bAutoPlay);
  // Five more seconds, far beyond the time step 3 was due, so a demonstration that had not stopped
  // would give itself away.
  puzzle.app.Frames(5 * 60);

  for (int k = 0; k < 3; ++k) EXPECT_TRUE(IsPlayed(ingame, plan[k])) << "step " << k;
  for (Cell c : CellsOf(plan[3])) EXPECT_NE(ingame.model.tileChecker.At(c.x, c.y), pixeltale::kCellFilled);
  EXPECT_FALSE(IsOverlayShown());
  EXPECT_TRUE(ingame.bPlayingGame);
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(pixeltale::UserDatabase::GetUserData().hint, 1) << "a stopped hint stays spent";
  // The board was saved with the fill steps played.
  std::string saved = puzzle.app.World().GetServices().preferences.GetString("1001");
  Cell filled = CellsOf(plan[2]).front();
  // The saved string runs column by column: on a board of 10, cell (3, 7) is character 37.
  EXPECT_EQ(saved[static_cast<size_t>(filled.x * ingame.Size() + filled.y)], '1');
}

TEST_F(AutoPlayTest, WrongMarksAreMendedBeforePlanningAndWrongCellsStay) {
  auto& board = ingame.model.tileChecker;
  std::vector<Cell> picture, blank;
  // Only cells still empty are collected, so each mark set below is the first on its cell.
  for (int x = 0; x < ingame.Size(); ++x)
    for (int y = 0; y < ingame.Size(); ++y)
      if (board.At(x, y) == pixeltale::kCellEmpty) (ingame.IsSolutionFilled(x, y) ? picture : blank).push_back({x, y});
  ASSERT_GE(blank.size(), 2u);
  ASSERT_GE(picture.size(), 1u);
  board.Set(blank[0].x, blank[0].y, pixeltale::kCellFilled);  // a fill with lives off
  board.Set(blank[1].x, blank[1].y, pixeltale::kCellWrong);
  board.Set(picture[0].x, picture[0].y, pixeltale::kCellCrossed);

  ingame.HintButtonEvent();
  // A filled blank becomes a cross, a wrong cell keeps its mark, and a crossed picture cell is
  // emptied so that the plan can fill it.
  EXPECT_EQ(board.At(blank[0].x, blank[0].y), pixeltale::kCellCrossed);
  EXPECT_EQ(board.At(blank[1].x, blank[1].y), pixeltale::kCellWrong);
  EXPECT_EQ(board.At(picture[0].x, picture[0].y), pixeltale::kCellEmpty);
  // No frame has run since the press, so the board is still the one the game planned from. `at`
  // throws if the game's list is shorter than this plan.
  EXPECT_EQ(ingame.autoPlaySequenceList, [&] {
    auto plan = pixeltale::SolveNonogram(ingame.solution, board);
    for (size_t k = 0; k < plan.size(); ++k) plan[k].interval = ingame.autoPlaySequenceList.at(k).interval;
    return plan;
  }()) << "planned from the mended board";
}

TEST_F(AutoPlayTest, CrossStepsTurnWrongCellsIntoCrosses) {
  // Every picture cell filled: only cross steps are left, the first of them over the wrong cell.
  auto& board = ingame.model.tileChecker;
  for (int x = 0; x < ingame.Size(); ++x)
    for (int y = 0; y < ingame.Size(); ++y)
      if (ingame.IsSolutionFilled(x, y)) board.Set(x, y, pixeltale::kCellFilled);
  SolveStep firstCross = pixeltale::SolveNonogram(ingame.solution, board).at(0);
  Cell lostLife = CellsOf(firstCross).front();
  // Marked only after planning, so that the cell is known to lie under the first cross step.
  board.Set(lostLife.x, lostLife.y, pixeltale::kCellWrong);

  ingame.HintButtonEvent();
  ASSERT_FALSE(ingame.autoPlaySequenceList.empty());
  RunWhileAutoPlaying();
  EXPECT_EQ(board.At(lostLife.x, lostLife.y), pixeltale::kCellCrossed);
  const SolveStep& first = ingame.autoPlaySequenceList.front();
  EXPECT_FALSE(first.bFill);
  for (Cell c : CellsOf(first)) EXPECT_NE(board.At(c.x, c.y), pixeltale::kCellEmpty);
}

TEST(AutoPlayHintTest, AHintIsSpentOnlyWhenOneIsLeftAndNotDuringADemonstration) {
  struct Case {
    int hint;
    int left;
    const char* label;
    bool bPlays;
  };
  // The label shows the hints left, or "+" at zero. With none left, or a negative count, nothing
  // plays and the count stays as it was.
  for (Case c : {Case{2, 1, "1", true}, Case{1, 0, "+", true}, Case{0, 0, "+", false}, Case{-3, -3, "+", false}}) {
    // A new puzzle for each case, so no running demonstration carries over.
    OpenedPuzzle fresh(1001);
    pixeltale::UserDatabase::GetUserData().hint = c.hint;
    fresh.ingame->HintButtonEvent();
    EXPECT_EQ(pixeltale::UserDatabase::GetUserData().hint, c.left) << c.hint;
    EXPECT_EQ(fresh.ingame->bAutoPlay, c.bPlays) << c.hint;
    ASSERT_TRUE(fresh.ingame->hintText);
    if (c.bPlays) {
      EXPECT_EQ(fresh.ingame->hintText->text, c.label) << c.hint;
    }
    // In the first two cases the demonstration is still running; in the others there is still no
    // hint to spend.
    fresh.ingame->HintButtonEvent();
    EXPECT_EQ(pixeltale::UserDatabase::GetUserData().hint, c.left) << "pressed again " << c.hint;
  }
}

TEST_F(AutoPlayTest, AFullDemonstrationSolvesTheBoardAndOpensTheSuccessBoard) {
  ingame.HintButtonEvent();
  RunWhileAutoPlaying();
  EXPECT_FALSE(ingame.bAutoPlay);
  EXPECT_FALSE(IsOverlayShown());
  EXPECT_TRUE(ingame.IsCorrectAnswer());
  EXPECT_FALSE(ingame.bPlayingGame);
  // The success board may come after play has ended, so it gets 1.5 s; the wait also lets a second
  // call show up.
  puzzle.app.Frames(90);
  EXPECT_EQ(successes, 1);
  ASSERT_TRUE(ingame.autoPlayRingImage);
  EXPECT_FLOAT_EQ(ingame.autoPlayRingImage->fillAmount, 1);
}

}  // namespace

// The stop button comes up where undo and redo stand on a phone: they are put away while the
// demonstration plays and come back when it stops. Meanwhile only the stop button answers a
// touch: the pens, the hint and the back button lie under the overlay.
TEST_F(AutoPlayTest, OnlyTheStopButtonAnswersAndUndoAndRedoMakeWayForIt) {
  engine::World& world = puzzle.app.World();
  engine::Node* undo = world.FindByName("UndoButton");
  engine::Node* redo = world.FindByName("RedoButton");
  ASSERT_TRUE(undo && redo && ingame.autoPlayStopButton);
  // Casts a ray at the centre of the named control and tells whether the topmost graphic there is
  // `under` or one of its descendants, since an icon or label may take the hit.
  auto topmostIsIn = [&](const char* control, engine::Node& under) {
    engine::Node* node = world.FindByName(control);
    if (!node) return false;
    engine::Vec2 centre = pixeltale::UiScreenRect(*node->GetComponent<engine::UiRect>()).Center();
    engine::UiGraphic* hit = engine::EventSystem::Of(world).RaycastAt(centre);
    return hit && (&hit->GetNode() == &under || hit->GetNode().IsDescendantOf(under));
  };
  ingame.HintButtonEvent();
  // About 0.67 s, still within the 1.1 s wait before the first step.
  puzzle.app.Frames(40);
  ASSERT_TRUE(IsOverlayShown());
  EXPECT_FALSE(undo->ActiveInHierarchy());
  EXPECT_FALSE(redo->ActiveInHierarchy());
  for (const char* control : {"BackButton", "FillPen", "CrossPen", "HintButton"})
    EXPECT_FALSE(topmostIsIn(control, *world.FindByName(control))) << control << " answers during the demonstration";
  EXPECT_TRUE(topmostIsIn("AutoPlayStopButton", ingame.autoPlayStopButton->GetNode()));

  ingame.AutoPlayStopButtonEvent();
  // The overlay may outlast the stop by some frames, so wait for it to go, five seconds at most.
  for (int frame = 0; frame < 300 && IsOverlayShown(); ++frame) puzzle.app.Frames(1);
  EXPECT_FALSE(IsOverlayShown());
  EXPECT_TRUE(undo->ActiveInHierarchy());
  EXPECT_TRUE(redo->ActiveInHierarchy());
  EXPECT_TRUE(topmostIsIn("BackButton", *world.FindByName("BackButton")));
}

// Shielded, the controls also look out of use, face and icon, and come back whole after; with
// the pad on, its keys and the pens turned keys do the same.
TEST_F(AutoPlayTest, TheShieldedControlsWearTheDisabledTintWhileItPlays) {
  engine::World& world = puzzle.app.World();
  // A missing node or graphic gives -1. That would pass the "less than 1" check, but fails the
  // equality checks before and after it.
  auto tintAlpha = [&](const char* path) {
    const engine::Node* node = world.FindByName("SafeArea")->Find(path);
    const auto* graphic = node ? node->GetComponent<engine::UiGraphic>() : nullptr;
    return graphic ? graphic->TransitionTint().a : -1.0f;
  };
  const std::vector<const char*> pens{"BackButton", "BackButton/Icon", "HintButton",   "HintButton/HintLabel",
                                      "FillPen",    "FillPen/Icon",    "CrossPen",     "CrossPen/Icon",
                                      "OptionButton", "OptionButton/Dot"};
  const std::vector<const char*> pad{"ControlPad/PadLeftKey", "ControlPad/ScrollPadToggle",
                                     "ControlPad/ScrollPadToggle/Icon", "FillPen", "FillPen/Icon"};
  // Both passes share one board and press the hint once each, which uses up the fixture's two
  // hints.
  for (bool bPad : {false, true}) {
    if (bPad) {
      ingame.controlPadToggle->SetIsOn(true);
      puzzle.app.Frames(90);
    }
    const auto& controls = bPad ? pad : pens;
    for (const char* control : controls) EXPECT_EQ(tintAlpha(control), 1.0f) << control << (bPad ? " with the pad" : "");
    ingame.HintButtonEvent();
    puzzle.app.Frames(20);
    for (const char* control : controls)
      EXPECT_LT(tintAlpha(control), 1.0f) << control << " looks usable during the demonstration" << (bPad ? " with the pad" : "");
    ingame.AutoPlayStopButtonEvent();
    for (int frame = 0; frame < 300 && IsOverlayShown(); ++frame) puzzle.app.Frames(1);
    puzzle.app.Frames(20);
    for (const char* control : controls) EXPECT_EQ(tintAlpha(control), 1.0f) << control << " after it" << (bPad ? " with the pad" : "");
  }
}
