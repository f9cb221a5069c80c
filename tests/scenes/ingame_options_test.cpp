/*
 * Checks the puzzle's option switches in both directions: stored preferences decide how the
 * toggles stand at scene start, and flipping a toggle stores its value and changes the open board
 * at once. A table pairs each preference key with its toggle, so the same loops cover all the
 * switches. Stored values are written before Reopen, since scene start is what reads them. The
 * last test sends keys and taps to show that the open option panel keeps input from the board and
 * that it can be closed from outside.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "game/board/board_cell_point.h"
#include "game/puzzle/ingame.h"
#include "game/state/preference_keys.h"
#include "game/state/user_database.h"
#include "game/ui/popup.h"
#include "tests/support/opened_puzzle.h"

namespace {

using pixeltale::Ingame;
using testing_support::OpenedPuzzle;
namespace prefs = pixeltale::prefs;

// The toggle is a pointer to a member of Ingame, so the table needs no open puzzle;
// ingame.*s.toggle picks the handle from whichever scene is running.
struct Switch {
  const char* key;
  engine::Handle<engine::Toggle> Ingame::*toggle;
};

// A switch added here is taken through the start-up check and the storing check without further
// code.
constexpr Switch kSwitches[] = {
    {prefs::kBgm, &Ingame::bgmToggle},           {prefs::kSfx, &Ingame::sfxToggle},
    {prefs::kAutoCheck, &Ingame::autoCheckToggle}, {prefs::kAutoFill, &Ingame::autoFillToggle},
    {prefs::kMapColor, &Ingame::mapColorToggle},   {prefs::kLifeMode, &Ingame::lifeToggle},
};

// Looks the preferences up through the current world on each call, so no reference has to be kept
// across a Reopen.
engine::Preferences& Prefs(OpenedPuzzle& puzzle) { return puzzle.app.World().GetServices().preferences; }

// Press and lift go into separate frames, and two frames pass after the lift before the caller
// looks at the result.
void Tap(OpenedPuzzle& puzzle, engine::Vec2 at) {
  puzzle.app.platform.Next([at](engine::Input& input) { input.FingerDown(0, at); });
  puzzle.app.Frames(1);
  puzzle.app.platform.Next([at](engine::Input& input) { input.FingerUp(0, at); });
  puzzle.app.Frames(2);
}

TEST(IngameOptionsTest, SceneStartShowsTheStoredStateWithoutRunningHandlers) {
  OpenedPuzzle puzzle(1001);
  for (const Switch& s : kSwitches) Prefs(puzzle).SetInt(s.key, 0);
  pixeltale::UserDatabase::GetUserData().hint = 0;
  puzzle.Reopen();
  Ingame& ingame = *puzzle.ingame;
  for (const Switch& s : kSwitches) {
    EXPECT_FALSE((ingame.*s.toggle)->IsOn()) << s.key;
    EXPECT_EQ(Prefs(puzzle).GetInt(s.key), 0) << s.key << " rewritten by a handler";
  }
  EXPECT_FALSE(ingame.heart->GetNode().ActiveSelf());
  // With no hints left the caption is a plus sign; otherwise it is the count, as the second half
  // checks with 3.
  EXPECT_EQ(ingame.hintText->text, "+");

  pixeltale::UserDatabase::GetUserData().hint = 3;
  Prefs(puzzle).SetInt(prefs::kLifeMode, 1);
  puzzle.Reopen();
  // Reached through puzzle.ingame because the reference above was bound before this second Reopen.
  EXPECT_EQ(puzzle.ingame->hintText->text, "3");
  EXPECT_TRUE(puzzle.ingame->lifeToggle->IsOn());
  EXPECT_TRUE(puzzle.ingame->heart->GetNode().ActiveSelf());
}

TEST(IngameOptionsTest, EachSwitchIsStoredAndActsOnTheOpenBoard) {
  OpenedPuzzle puzzle(1001);
  Ingame& ingame = *puzzle.ingame;
  for (const Switch& s : kSwitches) {
    (ingame.*s.toggle)->SetIsOn(false);
    EXPECT_EQ(Prefs(puzzle).GetInt(s.key), 0) << s.key;
  }
  EXPECT_FALSE(ingame.heart->GetNode().ActiveSelf());

  // Picture 1001's last column is empty: with automatic crossing back on, its crosses return.
  int last = ingame.Size() - 1;
  // Writes the model directly while automatic crossing is off, so crosses found afterwards must
  // come from the toggle going on.
  for (int y = 0; y < ingame.Size(); ++y) {
    ingame.model.tileChecker.Set(last, y, pixeltale::kCellEmpty);
  }
  ingame.autoFillToggle->SetIsOn(true);
  EXPECT_EQ(ingame.model.tileChecker.At(last, 0), pixeltale::kCellCrossed);

  ingame.lifeToggle->SetIsOn(true);
  EXPECT_TRUE(ingame.heart->GetNode().ActiveSelf());
  // Automatic crossing and lives are already on here; setting them again must leave their stored 1
  // in place.
  for (const Switch& s : kSwitches) {
    (ingame.*s.toggle)->SetIsOn(true);
    EXPECT_EQ(Prefs(puzzle).GetInt(s.key), 1) << s.key;
  }
}

TEST(IngameOptionsTest, TheOpenPanelShieldsTheBoardAndItsBackdropClosesIt) {
  OpenedPuzzle puzzle(1001);
  Ingame& ingame = *puzzle.ingame;
  puzzle.app.Frames(70);  // the option button has grown in
  ASSERT_EQ(ingame.optionToggle->GetNode().LocalScale().x, 1);
  // The board's bottom-left cell lies under the panel or its backdrop, the screen's left edge
  // beside the panel under its backdrop alone.
  engine::Vec2 cell = pixeltale::CellCentreOnScreen(ingame, {0, 0});
  engine::Vec2 backdrop{8, cell.y};

  ingame.optionToggle->SetIsOn(true);
  puzzle.app.Frames(30);
  ASSERT_TRUE(ingame.options->GetNode().ActiveSelf());
  // Each key is pressed and released in frames of its own. The two checks after the loop tell the
  // failures apart: a touch index on the board means a cursor appeared, an undoable step means a
  // cell was marked.
  for (engine::Key key : {engine::Key::Down, engine::Key::Space}) {
    puzzle.app.platform.Next([key](engine::Input& input) { input.KeyChange(key, true); });
    puzzle.app.Frames(1);
    puzzle.app.platform.Next([key](engine::Input& input) { input.KeyChange(key, false); });
    puzzle.app.Frames(1);
  }
  EXPECT_FALSE(ingame.currentTouchIndexOnBoard.IsOnBoard()) << "no cursor under the panel";
  EXPECT_FALSE(ingame.undoHistory.CanUndo()) << "no key marked a cell under the panel";
  Tap(puzzle, cell);
  EXPECT_EQ(ingame.model.tileChecker.At(0, 0), pixeltale::kCellEmpty) << "the panel took the tap";
  // The tap on the cell may itself have hit the backdrop and closed the panel, so the second tap
  // is made only if the panel is still open.
  if (ingame.optionToggle->IsOn()) Tap(puzzle, backdrop);
  EXPECT_FALSE(ingame.optionToggle->IsOn()) << "the backdrop closes the panel";
  puzzle.app.Frames(30);
  EXPECT_FALSE(ingame.options->GetNode().ActiveSelf());
  // The same tap at the same point now marks the cell, which proves that the panel stopped the
  // earlier one and that the point was not simply off the board.
  Tap(puzzle, cell);
  EXPECT_NE(ingame.model.tileChecker.At(0, 0), pixeltale::kCellEmpty);
}

}  // namespace
