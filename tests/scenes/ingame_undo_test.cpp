/*
 * Plays short series of moves on picture 1001 and checks that undo and redo bring back whole
 * boards, the saved state, the completed-row flag and the clue text. Moves go through Mark, which
 * sets the drag fields that a pen release works from and then calls FillTileOnKeyUp, so no pointer
 * is simulated. Boards are judged by comparing tileChecker with copies taken between moves. The
 * last test works by key instead, playing input scripts against a puzzle that has been reopened.
 */
#include <gtest/gtest.h>

#include "app/input_script.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/text/world_label.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_graphic.h"
#include "game/puzzle/ingame.h"
#include "game/puzzle/play_state.h"
#include "game/state/preference_keys.h"
#include "game/state/user_database.h"
#include "tests/support/opened_puzzle.h"

namespace {

using pixeltale::CellGrid;
using pixeltale::Ingame;
using pixeltale::MouseDirection;
using testing_support::OpenedPuzzle;

// One release of the pen over cells (x0, y) .. (x1, y) of a row.
void Mark(Ingame& ingame, int x0, int x1, int y, bool bFill) {
  // A single cell counts as no drag at all; a range is always sent as a drag to the right, so
  // callers must keep x0 <= x1.
  ingame.mouseDirection = x0 == x1 ? MouseDirection::None : MouseDirection::Right;
  ingame.initialTouchIndexOnBoard = {x0, y};
  ingame.currentTouchIndexOnBoard = {x1, y};
  ingame.FillTileOnKeyUp(bFill);
}

// Reads the play state back from the preferences under the puzzle's own key, to be compared with
// EncodePlayState of an expected board.
std::string Saved(OpenedPuzzle& puzzle) {
  return puzzle.app.World().GetServices().preferences.GetString(puzzle.ingame->PlayStateKey());
}

// The first cell of row y that the picture and the board leave empty, and the first the picture fills.
int EmptyIn(const Ingame& ingame, int y) {
  for (int x = 0; x < ingame.Size(); ++x)
    if (!ingame.IsSolutionFilled(x, y) && ingame.model.tileChecker.At(x, y) == pixeltale::kCellEmpty) return x;
  return -1;
}
// Looks at the picture alone and not at the board, so it names the same column before and after
// that cell is filled.
int FilledIn(const Ingame& ingame, int y) {
  for (int x = 0; x < ingame.Size(); ++x)
    if (ingame.IsSolutionFilled(x, y)) return x;
  return -1;
}

TEST(IngameUndoTest, FillsCrossesAndErasesGoBackAndForthOneMoveAtATime) {
  OpenedPuzzle puzzle(1001);
  Ingame& ingame = *puzzle.ingame;
  int fx = FilledIn(ingame, 9), ex = EmptyIn(ingame, 9);
  // boards[n] is the board after n moves, with boards[0] the untouched start.
  std::vector<CellGrid<int>> boards{ingame.model.tileChecker};
  Mark(ingame, fx, fx, 9, true);   // fill
  boards.push_back(ingame.model.tileChecker);
  Mark(ingame, ex, ex, 9, false);  // cross
  boards.push_back(ingame.model.tileChecker);
  // The same call as the one before: crossing a crossed cell clears it. It still counts as a move
  // of its own, so there are three steps to take back.
  Mark(ingame, ex, ex, 9, false);  // erase the cross
  boards.push_back(ingame.model.tileChecker);
  ASSERT_EQ(ingame.model.tileChecker.At(fx, 9), pixeltale::kCellFilled);
  ASSERT_EQ(ingame.model.tileChecker.At(ex, 9), pixeltale::kCellEmpty);

  // Step 3 must give boards[2], step 2 boards[1] and step 1 boards[0]. The saved state is compared
  // each time too, as an undo has to store the board it returns to.
  for (int step = 3; step > 0; --step) {
    ingame.UndoButton();
    EXPECT_EQ(ingame.model.tileChecker, boards[step - 1]) << "undo to " << step - 1;
    EXPECT_EQ(Saved(puzzle), pixeltale::EncodePlayState(boards[step - 1]));
  }
  EXPECT_FALSE(ingame.undoButton->bInteractable);
  // Calling the handler directly goes round the disabled button, so the handler itself has to
  // leave the board alone when the history is empty.
  ingame.UndoButton();
  EXPECT_EQ(ingame.model.tileChecker, boards[0]);

  // Two redos from boards[0] replay the fill and the cross and leave the erase as the one move
  // still waiting.
  ingame.RedoButton();
  ingame.RedoButton();
  EXPECT_EQ(ingame.model.tileChecker, boards[2]);
  // A new move forgets what was taken back.
  Mark(ingame, fx, fx, 8, false);
  EXPECT_FALSE(ingame.redoButton->bInteractable);
  // If the new mark had kept the waiting erase, this redo would empty (ex, 9) and the cross
  // expected next would be gone.
  ingame.RedoButton();
  EXPECT_EQ(ingame.model.tileChecker.At(ex, 9), pixeltale::kCellCrossed);
}

// The undo and redo icons dim with their faces while there is nothing to take back or replay.
TEST(IngameUndoTest, AnUndoWithNothingToTakeBackLooksOutOfUseIconAndAll) {
  OpenedPuzzle puzzle(1001);
  Ingame& ingame = *puzzle.ingame;
  // Pairs the tint of the button's face with that of its child node "Icon", so that both can be
  // held against the same state colour.
  auto tints = [](engine::Button& button) {
    auto* icon = button.GetNode().Find("Icon")->GetComponent<engine::UiGraphic>();
    return std::pair{button.TargetGraphic()->TransitionTint(), icon->TransitionTint()};
  };
  puzzle.app.Frames(10);
  for (engine::Button* button : {ingame.undoButton.Get(), ingame.redoButton.Get()}) {
    auto [face, icon] = tints(*button);
    EXPECT_EQ(face, button->colors.disabled);
    EXPECT_EQ(icon, face) << button->GetNode().Name();
  }
  // One cross is enough of a move to make undo available.
  Mark(ingame, 0, 0, 9, false);
  puzzle.app.Frames(10);
  auto [face, icon] = tints(*ingame.undoButton);
  EXPECT_EQ(face, ingame.undoButton->colors.normal);
  EXPECT_EQ(icon, face);
}

TEST(IngameUndoTest, ADragThatFinishesALineIsTakenBackWithItsCrossesAndGreyedClue) {
  OpenedPuzzle puzzle(1001);
  Ingame& ingame = *puzzle.ingame;
  CellGrid<int> start = ingame.model.tileChecker;
  std::string clue = ingame.horizontalTagTextList[0]->text;
  // The loop below stretches first..last over the unbroken run of filled cells, stopping at the
  // first gap or the edge of the board. No move touches `gap`, so a cross found there can only
  // come from the row being completed.
  int first = FilledIn(ingame, 0), last = first, gap = EmptyIn(ingame, 0);
  while (last + 1 < ingame.Size() && ingame.IsSolutionFilled(last + 1, 0)) ++last;
  Mark(ingame, first, last, 0, true);
  ASSERT_TRUE(ingame.model.rowCompleteCheckers[0]) << "row 0 of picture 1001 is one run";
  ASSERT_EQ(ingame.model.tileChecker.At(gap, 0), pixeltale::kCellCrossed);

  // A single undo has to take back the drag together with all it set off: the crosses, the
  // completed flag and the changed clue.
  ingame.UndoButton();
  EXPECT_EQ(ingame.model.tileChecker, start);
  EXPECT_FALSE(ingame.model.rowCompleteCheckers[0]);
  EXPECT_EQ(ingame.horizontalTagTextList[0]->text, clue);
  ingame.RedoButton();
  EXPECT_TRUE(ingame.model.rowCompleteCheckers[0]);
  EXPECT_EQ(ingame.model.tileChecker.At(gap, 0), pixeltale::kCellCrossed);
}

TEST(IngameUndoTest, NeitherALostLifeNorAHintCanBeTakenBack) {
  OpenedPuzzle puzzle(1001);
  Ingame& ingame = *puzzle.ingame;
  Mark(ingame, FilledIn(ingame, 9), FilledIn(ingame, 9), 9, true);
  Mark(ingame, EmptyIn(ingame, 9), EmptyIn(ingame, 9), 9, true);  // a wrong fill costs a life
  CellGrid<int> after = ingame.model.tileChecker;
  int lives = ingame.Life();
  ASSERT_LT(lives, 10);
  // The undo after a lost life must change nothing at all, not even take back the correct fill
  // made before it, which is part of `after`.
  ingame.UndoButton();
  EXPECT_EQ(ingame.model.tileChecker, after);
  EXPECT_EQ(ingame.Life(), lives);

  // A correct fill after the lost life can be undone again, which gives the hint below something
  // to make unavailable.
  Mark(ingame, FilledIn(ingame, 6), FilledIn(ingame, 6), 6, true);
  ASSERT_TRUE(ingame.undoButton->bInteractable);
  pixeltale::UserDatabase::GetUserData().hint = 1;
  ingame.HintButtonEvent();
  EXPECT_FALSE(ingame.undoButton->bInteractable);
}

TEST(IngameUndoTest, AfterResumingMovesGoBackToTheResumedBoardByKey) {
  OpenedPuzzle puzzle(1001);
  Mark(*puzzle.ingame, FilledIn(*puzzle.ingame, 5), FilledIn(*puzzle.ingame, 5), 5, true);
  puzzle.Reopen();
  // Bound only after Reopen; the move before it goes through puzzle.ingame, so no reference is
  // carried across the reopening.
  Ingame& ingame = *puzzle.ingame;
  CellGrid<int> resumed = ingame.model.tileChecker;
  ASSERT_EQ(resumed.At(FilledIn(ingame, 5), 5), pixeltale::kCellFilled);
  Mark(ingame, FilledIn(ingame, 6), FilledIn(ingame, 6), 6, true);
  CellGrid<int> moved = ingame.model.tileChecker;

  // Through a script, as the desktop's keys arrive: the modifiers held around the letter.
  auto play = [&](const std::string& script) {
    pixeltale::ParsedScript parsed = pixeltale::ParseInputScript(script);
    // A failed ASSERT returns from this lambda only, so the test itself would go on with the
    // checks after the call.
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    pixeltale::InputScriptPlayer player(puzzle.app.platform, puzzle.app.World());
    // The script starts on the next frame, and the run goes two frames past its last one. With the
    // counter at 100 and a script ending at frame 104, 4 + 2 = 6 frames are run.
    uint64_t last = player.Schedule(parsed.actions, puzzle.app.platform.FrameNumber() + 1);
    puzzle.app.Frames(static_cast<int>(last - puzzle.app.platform.FrameNumber()) + 2);
  };
  play("keydown ctrl\nkey z\nkeyup ctrl\n");
  EXPECT_EQ(ingame.model.tileChecker, resumed);
  play("keydown ctrl\nkey z\nkeyup ctrl\n");
  EXPECT_EQ(ingame.model.tileChecker, resumed) << "the moves before resuming are not kept";
  EXPECT_EQ(Saved(puzzle), pixeltale::EncodePlayState(resumed));
  play("keydown ctrl\nkeydown shift\nkey z\nkeyup shift\nkeyup ctrl\n");
  EXPECT_EQ(ingame.model.tileChecker, moved);
  // Within one hold of ctrl, Z goes back to `resumed` and Y, the other redo key besides shift with
  // Z, returns to `moved`.
  play("keydown ctrl\nkey z\nkey y\nkeyup ctrl\n");
  EXPECT_EQ(ingame.model.tileChecker, moved);
  play("key z\n");
  EXPECT_EQ(ingame.model.tileChecker, moved) << "Z alone is no undo";
}

}  // namespace
