/*
 * Plays a puzzle through keyboard scripts alone and checks the cursor, the marks and the zoom.
 * Play parses a script, schedules its actions on the headless platform and runs the frames they
 * need, so when it returns the board can be read directly. SolvingScript writes such a script from
 * the puzzle's own solution, tracking the cursor's column itself because it is built before any
 * key is pressed.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/input_script.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/puzzle/ingame.h"
#include "game/state/preference_keys.h"
#include "tests/support/opened_puzzle.h"

namespace {

using pixeltale::IndexPair;
using pixeltale::Ingame;
using testing_support::OpenedPuzzle;

void Play(OpenedPuzzle& puzzle, const std::string& script) {
  pixeltale::ParsedScript parsed = pixeltale::ParseInputScript(script);
  // A script that does not parse ends Play here, but the calling test goes on.
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  pixeltale::InputScriptPlayer player(puzzle.app.platform, puzzle.app.World());
  uint64_t last = player.Schedule(parsed.actions, puzzle.app.platform.FrameNumber() + 1);
  // Runs a little past the last scheduled frame, so the final action has taken effect.
  puzzle.app.Frames(static_cast<int>(last - puzzle.app.platform.FrameNumber()) + 2);
}

// An arrow held for one second of frames steps at once and then at the stored speed.
TEST(IngameKeyboardTest, AHeldArrowRepeatsAtTheStoredSpeed) {
  // At speed 0 the cursor makes three steps, from 2 to 5, the first of them at once. A stored 5
  // reaches the same cell as 1. No case reaches the board's edge, which would hide a difference.
  const std::pair<int, int> cases[] = {{0, 5}, {1, 6}, {2, 7}, {5, 6}};  // speed, x reached from 2
  for (auto [speed, reached] : cases) {
    OpenedPuzzle puzzle(1001);
    puzzle.app.World().GetServices().preferences.SetInt(pixeltale::prefs::kControlPadSpeed, speed);
    puzzle.ingame->currentTouchIndexOnBoard = {2, 5};
    Play(puzzle, "keydown right\nwait 59\nkeyup right\n");
    EXPECT_EQ(puzzle.ingame->currentTouchIndexOnBoard, (IndexPair{reached, 5})) << "speed " << speed;
  }
}

// The picture's runs row by row: the cursor goes to a run's first cell, Space held while the
// arrows reach its last, released to fill; Shift moves five cells at a time.
std::string SolvingScript(const Ingame& ingame) {
  std::string script = "key left\nwait 1\n";  // shows the cursor on the top-left cell
  int x = 0;
  // From 0 to 7 this is one jump of five and two single steps. Shift is released after each jump,
  // or the single steps would jump too.
  auto move = [&](int to) {
    for (; to - x >= 5; x += 5) script += "keydown shift\nkey right\nwait 1\nkeyup shift\n";
    for (; x - to >= 5; x -= 5) script += "keydown shift\nkey left\nwait 1\nkeyup shift\n";
    for (; x < to; ++x) script += "key right\nwait 1\n";
    for (; x > to; --x) script += "key left\nwait 1\n";
  };
  // The top row has the highest y, so the rows are taken from Size() - 1 down to 0.
  for (int y = ingame.Size() - 1; y >= 0; --y) {
    for (int from = 0; from < ingame.Size(); ++from) {
      if (!ingame.IsSolutionFilled(from, y)) continue;
      int to = from;
      while (to + 1 < ingame.Size() && ingame.IsSolutionFilled(to + 1, y)) ++to;
      move(from);
      script += "keydown space\nwait 1\n";
      move(to);
      script += "keyup space\nwait 1\n";
      // Resumes after the run: for cells 3 to 5, `from` becomes 5 and the loop goes on at 6.
      from = to;
    }
    if (y > 0) script += "key down\nwait 1\n";
  }
  return script;
}

TEST(IngameKeyboardTest, AWholePuzzleIsSolvedFromTheKeyboard) {
  OpenedPuzzle puzzle(1001);
  int successes = 0;
  puzzle.ingame->showSuccessBoard = [&] { ++successes; };
  Play(puzzle, SolvingScript(*puzzle.ingame) + "wait 120\n");
  EXPECT_TRUE(puzzle.ingame->IsCorrectAnswer());
  EXPECT_EQ(puzzle.ingame->Life(), 10) << "no cell was filled wrongly";
  EXPECT_EQ(successes, 1);
}

TEST(IngameKeyboardTest, XCrossesARunAndZoomKeepsTheCursorInView) {
  OpenedPuzzle puzzle(1001);
  Ingame& ingame = *puzzle.ingame;
  // The first press only shows the cursor at (0, 9); the two made with X held take it to (0, 7).
  Play(puzzle, "key down\nwait 1\nkeydown x\nwait 1\nkey down\nwait 1\nkey down\nwait 1\nkeyup x\nwait 1\n");
  EXPECT_EQ(ingame.currentTouchIndexOnBoard, (IndexPair{0, 7}));
  for (int y = 7; y <= 9; ++y) EXPECT_EQ(ingame.model.tileChecker.At(0, y), pixeltale::kCellCrossed) << y;

  Play(puzzle, "key plus\nwait 1\nkey plus\nwait 1\nkey plus\nwait 1\n");
  float scale = ingame.pixelTileRenderer->GetNode().LocalScale().x;
  EXPECT_GT(scale, 1.2f);
  std::string right;
  for (int i = 0; i < 9; ++i) right += "key right\nwait 1\n";
  Play(puzzle, right);
  EXPECT_EQ(ingame.currentTouchIndexOnBoard, (IndexPair{9, 7}));
  engine::Rect cell = ingame.selectedArea->GetComponent<engine::SpriteRenderer>()->WorldBounds();
  EXPECT_GE(cell.x, ingame.cornerMin.x - 1e-3f);
  EXPECT_LE(cell.XMax(), ingame.cornerMax.x + 1e-3f) << "the board panned to show the cursor";
  // One press more than the zooming in took, to show that home scale is the lower limit.
  Play(puzzle, "key minus\nwait 1\nkey minus\nwait 1\nkey minus\nwait 1\nkey minus\nwait 1\n");
  EXPECT_FLOAT_EQ(ingame.pixelTileRenderer->GetNode().LocalScale().x, 1);

  // The magnifier keeps the board at home scale, as it does against the wheel and pinching.
  puzzle.app.World().GetServices().preferences.SetInt(pixeltale::prefs::kMagnifying, 1);
  Play(puzzle, "key plus\nwait 1\n");
  EXPECT_FLOAT_EQ(ingame.pixelTileRenderer->GetNode().LocalScale().x, 1);
}

}  // namespace
