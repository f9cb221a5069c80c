/*
 * Plays the puzzle's magnifier through touch, pen and toggle input and checks where the glass
 * rests, which cells end up crossed and what the preferences hold. The fixture stores the
 * magnifier as on and reopens the puzzle, so that scene start picks the choice up, then waits
 * until the glass has grown in. Each gesture step is queued on the platform and followed by one
 * frame, so press, move and lift reach the game in separate frames. Positions are compared on the
 * screen, in pixels, after cell and world coordinates have been projected there.
 */
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/board/board_cell_point.h"
#include "game/board/ingame_gestures.h"
#include "game/puzzle/ingame.h"
#include "game/state/preference_keys.h"
#include "game/state/user_database.h"
#include "tests/support/opened_puzzle.h"

namespace {

using engine::Vec2;
using pixeltale::Ingame;
using pixeltale::IndexPair;
using testing_support::OpenedPuzzle;
namespace prefs = pixeltale::prefs;

constexpr int kGrown = 40;  // frames: the glass has grown in or shrunk away

// Reads the stored value rather than the toggle, so a test can tell that switching the toggle also
// wrote the preference.
int Magnifying(OpenedPuzzle& puzzle) {
  return puzzle.app.World().GetServices().preferences.GetInt(prefs::kMagnifying);
}

// Picture 1001 (10 x 10) with the magnifier stored as on, opened afresh, the cross pen chosen
// so that a marked run is crossed whatever the picture.
class IngameMagnifierTest : public ::testing::Test {
 protected:
  // The puzzle is opened once just to reach its preferences; the stored choice takes effect at
  // Reopen. The ingame pointer is taken after that, so it refers to the scene now running.
  IngameMagnifierTest() : puzzle(1001) {
    puzzle.app.World().GetServices().preferences.SetInt(prefs::kMagnifying, 1);
    puzzle.Reopen();
    puzzle.app.Frames(kGrown);
    ingame = puzzle.ingame;
    ingame->bFillCheck = false;
  }

  // Takes a pointer to an Input member such as FingerDown and applies it to finger 0. The lambda
  // copies both arguments because it runs later, during the frame that follows.
  void Finger(void (engine::Input::*action)(int, Vec2), Vec2 at) {
    puzzle.app.platform.Next([=](engine::Input& input) { (input.*action)(0, at); });
    puzzle.app.Frames(1);
  }
  // Whole numbers are cell centres, so a fraction is an offset from one: {7.3, 5.2} lies 0.3 of a
  // cell beyond the centre of cell 7 and still belongs to cell {7, 5}.
  Vec2 Cell(float x, float y) const { return pixeltale::CellCentreOnScreen(*ingame, {x, y}); }
  Vec2 ToScreen(engine::Vec3 world) const { return ingame->mainCamera->WorldToScreenPoint(world.XY()); }
  Vec2 GlassOnScreen() const { return ToScreen(ingame->magnifyCamera->GetNode().Position()); }
  // Checks position as well as index, since the index alone would also fit a glass resting
  // off-centre within the cell.
  void ExpectGlassOnCellCentre(IndexPair cell) const {
    Vec2 at = GlassOnScreen(), centre = Cell(static_cast<float>(cell.x), static_cast<float>(cell.y));
    EXPECT_NEAR(at.x, centre.x, 0.5f);
    EXPECT_NEAR(at.y, centre.y, 0.5f);
    EXPECT_EQ(ingame->GlassIndex(), cell);
  }
  // Every cell keeps its code except those listed, which end crossed.
  void ExpectCrossedExactly(const std::vector<IndexPair>& cells, const pixeltale::CellGrid<int>& before) const {
    // The whole board is compared, so a stray mark anywhere fails; an empty list asserts that
    // nothing was marked at all.
    for (int x = 0; x < ingame->Size(); ++x)
      for (int y = 0; y < ingame->Size(); ++y) {
        bool bListed = std::find(cells.begin(), cells.end(), IndexPair{x, y}) != cells.end();
        EXPECT_EQ(ingame->model.tileChecker.At(x, y), bListed ? pixeltale::kCellCrossed : before.At(x, y))
            << "cell " << x << ", " << y;
      }
  }

  OpenedPuzzle puzzle;
  Ingame* ingame = nullptr;
};

TEST_F(IngameMagnifierTest, StoredChoiceShowsTheGlassAtSceneStartOverTheBoardsCentre) {
  EXPECT_TRUE(ingame->magnifyToggle->IsOn());
  engine::Node& camera = ingame->magnifyCamera->GetNode();
  EXPECT_TRUE(camera.ActiveInHierarchy());
  EXPECT_FLOAT_EQ(camera.LocalScale().x, 1);
  // 5 x 1080 / (10 x 1920): the view the lens enlarges.
  EXPECT_FLOAT_EQ(ingame->magnifyCamera->orthographicSize, 0.28125f);
  // Ten cells run from 0 to 9, so the middle of the board falls between 4 and 5 on each axis; the
  // expected cell is the higher one.
  EXPECT_EQ(ingame->GlassIndex(), (IndexPair{5, 5}));
  EXPECT_TRUE(ingame->horizontalFocusLine->ActiveSelf()) << "the focus cross marks the cell under the glass";
  ASSERT_TRUE(ingame->magnifyCamera->targetImage);
  EXPECT_GT(ingame->magnifyCamera->targetImage->Width(), 100) << "the lens picture has the screen's sharpness";
}

// Dragging the glass selects the cells under its centre; lifting it between two cells settles
// it on the centre of the cell under it. The handle moves it without marking; a tap elsewhere
// on the board brings it there, marking nothing.
TEST_F(IngameMagnifierTest, GlassSelectsHandleMovesTapBringsAndReleaseSnaps) {
  // Taken by value, so the marks made below do not alter the board they are compared with.
  auto before = ingame->model.tileChecker;
  // The glass starts over cell {5, 5}, so a finger put down there grabs the glass itself.
  Finger(&engine::Input::FingerDown, Cell(5, 5));
  ASSERT_TRUE(ingame->bTouchMagnifyGlass);
  Finger(&engine::Input::FingerMove, Cell(6, 5));
  // Off-centre on purpose: the third crossed cell must still be {7, 5}, and the lift has a
  // distance of 0.3 and 0.2 cells to correct.
  Finger(&engine::Input::FingerMove, Cell(7.3f, 5.2f));
  Finger(&engine::Input::FingerUp, Cell(7.3f, 5.2f));
  ExpectCrossedExactly({{5, 5}, {6, 5}, {7, 5}}, before);
  ExpectGlassOnCellCentre({7, 5});
  EXPECT_FALSE(ingame->bTouchMagnifyGlass);

  // The drag above crossed three cells, so the reference board is taken anew.
  before = ingame->model.tileChecker;
  engine::Node& handle = ingame->magnifyHandle->GetNode();
  // On the grip, well away from the glass.
  engine::Rect bounds = ingame->magnifyHandle->WorldBounds();
  Vec2 grip = ToScreen({bounds.x + bounds.width * 0.7f, bounds.y + bounds.height * 0.3f, 0});
  // The difference of two cell centres is a plain screen offset, so it can be added to the grip,
  // which is not on a cell centre.
  Vec2 step = Cell(0, 0) - Cell(2, 1);  // two cells left, one down
  Finger(&engine::Input::FingerDown, grip);
  ASSERT_TRUE(ingame->bTouchMagnifyHandle);
  Finger(&engine::Input::FingerMove, grip + step * 0.5f);
  Finger(&engine::Input::FingerMove, grip + step);
  // The handle's own position is compared with the finger, although the finger took hold at a
  // point chosen from the handle's bounds.
  Vec2 handleNow = ToScreen(handle.Position());
  EXPECT_NEAR(handleNow.x, (grip + step).x, 1) << "the handle stays under the finger";
  EXPECT_NEAR(handleNow.y, (grip + step).y, 1);
  // Read while the finger is still down. The test does not fix the cell, it only requires that it
  // is no longer {7, 5}; the lift must then settle the glass on the centre of this same cell.
  IndexPair moved = ingame->GlassIndex();
  EXPECT_NE(moved, (IndexPair{7, 5}));
  Finger(&engine::Input::FingerUp, grip + step);
  ExpectCrossedExactly({}, before);
  ExpectGlassOnCellCentre(moved);

  // The point rounds to cell {1, 8}, away from the glass, so this touch is a tap on the board and
  // not a grab.
  Finger(&engine::Input::FingerDown, Cell(1.2f, 8.4f));
  Finger(&engine::Input::FingerUp, Cell(1.2f, 8.4f));
  ExpectCrossedExactly({}, before);
  ExpectGlassOnCellCentre({1, 8});
}

TEST_F(IngameMagnifierTest, StylusLiftedOverPenCancelMarksNothingAndTheFocusReturnsUnderTheGlass) {
  auto before = ingame->model.tileChecker;
  // Moves the pointer before changing the button, so a press or lift takes place at the given
  // point and not at the previous one.
  auto stylus = [&](Vec2 at, int button) {  // button: 1 down, -1 up, 0 move only
    puzzle.app.platform.Next([=](engine::Input& in) {
      in.SetPointingDeviceName("Pen");
      in.MouseMove(at);
      if (button != 0) in.MouseButtonChange(0, button > 0);
    });
    puzzle.app.Frames(1);
  };
  stylus(Cell(5, 5), 1);
  stylus(Cell(6, 5), 0);
  stylus(Cell(7, 5), 0);
  ASSERT_TRUE(ingame->penCancel->GetNode().ActiveSelf()) << "shown while the glass drags a selection";
  // The centre is taken in the rect's own space and then projected, which gives the middle of the
  // cancel area wherever its origin lies.
  engine::UiRect& area = ingame->penCancel->GetUiRect();
  Vec2 cancelAt = area.LocalToScreen().Apply(area.LocalRect().Center());
  // The pen reaches the cancel area with the button still down, and lifts there one frame later.
  stylus(cancelAt, 0);
  stylus(cancelAt, -1);
  ExpectCrossedExactly({}, before);
  EXPECT_FALSE(ingame->penCancel->GetNode().ActiveSelf());
  EXPECT_FALSE(ingame->bTouchMagnifyGlass);
  // The glass may have followed the pen off the selection, so the focus line is compared with the
  // cell the glass now covers, not with a fixed one. Only x counts for a vertical line, hence the
  // row 0.
  IndexPair glass = ingame->GlassIndex();
  ASSERT_TRUE(ingame->verticalFocusLine->ActiveSelf());
  EXPECT_NEAR(ToScreen(ingame->verticalFocusLine->Position()).x, Cell(static_cast<float>(glass.x), 0).x, 0.5f);
}

TEST_F(IngameMagnifierTest, SwitchingOnResetsTheZoomAndAHintSwitchesItOff) {
  ingame->magnifyToggle->SetIsOn(false);
  EXPECT_EQ(Magnifying(puzzle), 0);
  // The preference changes at once, but the node stays active while the glass shrinks, so its
  // state is checked after the wait.
  puzzle.app.Frames(kGrown);
  EXPECT_FALSE(ingame->magnifyCamera->GetNode().ActiveSelf());

  // Leaves home scale first; otherwise the check after switching on would pass without any reset.
  pixeltale::ZoomBoardAbout(*ingame, 1.5f, {0, 0}, {0, 0});
  ASSERT_FALSE(pixeltale::IsAtHomeScale(*ingame));
  ingame->magnifyToggle->SetIsOn(true);
  EXPECT_EQ(Magnifying(puzzle), 1);
  EXPECT_TRUE(pixeltale::IsAtHomeScale(*ingame));
  EXPECT_TRUE(ingame->magnifyCamera->GetNode().ActiveSelf());

  // With a hint in stock the button spends it; with none it would open the popup for missing hints
  // instead.
  pixeltale::UserDatabase::GetUserData().hint = 2;
  ingame->HintButtonEvent();
  EXPECT_FALSE(ingame->magnifyToggle->IsOn());
  EXPECT_EQ(Magnifying(puzzle), 0);
  puzzle.app.Frames(kGrown);
  EXPECT_FALSE(ingame->magnifyCamera->GetNode().ActiveSelf());
}

}  // namespace
