#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "game/board/board_cell_point.h"
#include "game/board/board_screen_rects.h"
#include "game/board/control_pad_key.h"
#include "game/board/ingame_gestures.h"
#include "game/puzzle/ingame.h"
#include "game/state/preference_keys.h"
#include "scenes/ingame/control_pad_art.h"
#include "tests/support/opened_puzzle.h"

namespace {

using pixeltale::IndexPair;
using pixeltale::Ingame;
using testing_support::OpenedPuzzle;
namespace prefs = pixeltale::prefs;

engine::Preferences& Prefs(OpenedPuzzle& puzzle) { return puzzle.app.World().GetServices().preferences; }

// A puzzle opened with the pad stored as on, as a scene start finds it.
struct PadPuzzle {
  explicit PadPuzzle(int key, int side = 1, int speed = 1) : puzzle(key) {
    Prefs(puzzle).SetInt(prefs::kControlPad, 1);
    Prefs(puzzle).SetInt(prefs::kControlPadPos, side);
    Prefs(puzzle).SetInt(prefs::kControlPadSpeed, speed);
    // No wrong fills or automatic crossings in the way of the cells the tests mark.
    Prefs(puzzle).SetInt(prefs::kLifeMode, 0);
    Prefs(puzzle).SetInt(prefs::kAutoFill, 0);
    puzzle.Reopen();
  }
  Ingame& ingame() { return *puzzle.ingame; }
  engine::Vec2 Centre(const char* name) {
    engine::Node* node = puzzle.app.World().FindByName(name);
    EXPECT_NE(node, nullptr) << name;
    return node ? pixeltale::UiScreenRect(*node->GetComponent<engine::UiRect>()).Center() : engine::Vec2{};
  }
  void Down(int finger, const char* name) {
    engine::Vec2 at = Centre(name);
    puzzle.app.platform.Next([finger, at](engine::Input& input) { input.FingerDown(finger, at); });
  }
  void Up(int finger, const char* name) {
    engine::Vec2 at = Centre(name);
    puzzle.app.platform.Next([finger, at](engine::Input& input) { input.FingerUp(finger, at); });
  }
  // A finger on a key for `frames` frames, then lifted.
  void Hold(const char* name, int frames) {
    Down(0, name);
    puzzle.app.Frames(frames);
    Up(0, name);
    puzzle.app.Frames(2);
  }
  void PutCursor(IndexPair at) { ingame().currentTouchIndexOnBoard = ingame().initialTouchIndexOnBoard = at; }
  int Cell(int x, int y) { return ingame().model.tileChecker.At(x, y); }

  OpenedPuzzle puzzle;
};

// Held for a second of frames, an arrow steps in its first frame and then at the stored speed;
// a speed outside the three is normal.
TEST(ControlPadTest, AHeldArrowRepeatsAtTheStoredSpeed) {
  const std::pair<int, int> cases[] = {{0, 5}, {1, 6}, {2, 7}, {9, 6}};  // speed, x reached from 2
  for (auto [speed, reached] : cases) {
    PadPuzzle pad(1001, 1, speed);
    pad.PutCursor({2, 5});
    pad.Hold("PadRightKey", 60);
    EXPECT_EQ(pad.ingame().currentTouchIndexOnBoard, (IndexPair{reached, 5})) << "speed " << speed;
  }
}

// In cursor mode a held pen key marks the cell under the cursor and each cell it reaches; in
// run mode the arrows only choose the run, and a pen key marks it and leaves run mode.
TEST(ControlPadTest, CursorModeMarksAsItMovesAndRunModeMarksTheRunAtOnce) {
  PadPuzzle pad(3001);
  pad.PutCursor({3, 5});
  pad.Down(1, "FillKey");
  pad.puzzle.app.Frames(1);
  pad.Hold("PadRightKey", 20);  // steps at once and after 0.3 s
  pad.Up(1, "FillKey");
  pad.puzzle.app.Frames(2);
  for (int x = 3; x <= 5; ++x) EXPECT_EQ(pad.Cell(x, 5), pixeltale::kCellFilled) << x;
  EXPECT_EQ(pad.Cell(6, 5), pixeltale::kCellEmpty);

  pad.PutCursor({3, 8});
  pad.Hold("ScrollPadToggle", 1);
  ASSERT_TRUE(pad.ingame().bScrollMode);
  pad.Hold("PadRightKey", 20);
  pad.Hold("PadUpKey", 20);  // across the run's axis: nothing
  EXPECT_EQ(pad.ingame().currentTouchIndexOnBoard, (IndexPair{5, 8}));
  EXPECT_EQ(pad.ingame().mouseDirection, pixeltale::MouseDirection::Right);
  for (int x = 3; x <= 5; ++x) EXPECT_EQ(pad.Cell(x, 8), pixeltale::kCellEmpty) << "chosen, not marked yet";
  pad.Hold("CrossKey", 1);
  for (int x = 3; x <= 5; ++x) EXPECT_EQ(pad.Cell(x, 8), pixeltale::kCellCrossed) << x;
  EXPECT_FALSE(pad.ingame().bScrollMode);
  EXPECT_FALSE(pad.ingame().scrollPadToggle->IsOn());
}

// Switched on over a zoomed board, the pad brings it home; then two fingers do not zoom and a
// tap on the board moves the cursor without marking.
TEST(ControlPadTest, ThePadResetsTheZoomAndTurnsPinchingOff) {
  OpenedPuzzle puzzle(3001);
  Ingame& ingame = *puzzle.ingame;
  pixeltale::ZoomBoardAbout(ingame, 1.5f, ingame.pixelTileRenderer->WorldBounds().Center(), {0, 0});
  ingame.controlPadToggle->SetIsOn(true);
  puzzle.app.Frames(2);
  EXPECT_TRUE(pixeltale::IsAtHomeScale(ingame));
  EXPECT_EQ(ingame.currentTouchIndexOnBoard, (IndexPair{0, ingame.Size() - 1})) << "the cursor on the top-left cell";

  engine::Vec2 a = pixeltale::CellCentreOnScreen(ingame, {8, 8}), b = pixeltale::CellCentreOnScreen(ingame, {11, 11});
  puzzle.app.platform.Next([&](engine::Input& input) { input.FingerDown(0, a), input.FingerDown(1, b); });
  for (int step = 1; step <= 10; ++step) {
    puzzle.app.Frames(1);
    puzzle.app.platform.Next([&, step](engine::Input& input) {
      input.FingerMove(0, a - engine::Vec2{20.0f * step, 20.0f * step});
      input.FingerMove(1, b + engine::Vec2{20.0f * step, 20.0f * step});
    });
  }
  puzzle.app.platform.Next([&](engine::Input& input) { input.FingerUp(0, a), input.FingerUp(1, b); });
  puzzle.app.Frames(2);
  EXPECT_TRUE(pixeltale::IsAtHomeScale(ingame)) << "no pinch zoom with the pad";

  int before = ingame.model.tileChecker.At(6, 7);
  engine::Vec2 cell = pixeltale::CellCentreOnScreen(ingame, {6, 7});
  puzzle.app.platform.Next([&](engine::Input& input) { input.FingerDown(0, cell); });
  puzzle.app.Frames(1);
  puzzle.app.platform.Next([&](engine::Input& input) { input.FingerUp(0, cell); });
  puzzle.app.Frames(2);
  EXPECT_EQ(ingame.currentTouchIndexOnBoard, (IndexPair{6, 7}));
  EXPECT_EQ(ingame.model.tileChecker.At(6, 7), before);
}

// The stored pad, speed and side show at scene start in both sets of choices, a stored value
// outside them as the default; a side chosen later moves the pad and shows in both sets.
TEST(ControlPadTest, StoredChoicesAreReadBackAtSceneStart) {
  struct Case {
    int speed, side;
    int shownSpeed;
    bool bRight;
  };
  for (Case c : {Case{2, 1, 2, true}, Case{7, 4, 1, false}}) {
    PadPuzzle pad(1001, c.side, c.speed);
    Ingame& ingame = pad.ingame();
    EXPECT_TRUE(ingame.controlPadToggle->IsOn());
    EXPECT_TRUE(ingame.checkKey->GetNode().ActiveInHierarchy()) << "the pens are keys";
    EXPECT_FALSE(ingame.checkToggle->Enabled());
    ASSERT_EQ(ingame.controlPadChoices.size(), 2u);
    for (const Ingame::ControlPadChoices& choices : ingame.controlPadChoices) {
      EXPECT_EQ(choices.controlPadSlowSpeedToggle->IsOn(), c.shownSpeed == 0);
      EXPECT_EQ(choices.controlPadNormalSpeedToggle->IsOn(), c.shownSpeed == 1);
      EXPECT_EQ(choices.controlPadFastSpeedToggle->IsOn(), c.shownSpeed == 2);
      EXPECT_EQ(choices.controlPadRightPosToggle->IsOn(), c.bRight);
      EXPECT_EQ(choices.controlPadLeftPosToggle->IsOn(), !c.bRight);
    }
    float centre = pixeltale::UiScreenRect(*ingame.controlPad).Center().x;
    EXPECT_EQ(centre > 540, c.bRight) << "pad at " << centre;
  }

  PadPuzzle pad(1001, 1);
  Ingame& ingame = pad.ingame();
  ingame.controlPadChoices[1].controlPadLeftPosToggle->SetIsOn(true);
  pad.puzzle.app.Frames(60);
  EXPECT_EQ(Prefs(pad.puzzle).GetInt(prefs::kControlPadPos), 0);
  EXPECT_TRUE(ingame.controlPadChoices[0].controlPadLeftPosToggle->IsOn());
  EXPECT_LT(pixeltale::UiScreenRect(*ingame.controlPad).Center().x, 540);
}

// Switching one on switches the other off, in either order; stored with both on, the pad wins.
TEST(ControlPadTest, ThePadAndTheGlassExcludeEachOther) {
  PadPuzzle pad(1001);
  Ingame& ingame = pad.ingame();
  auto bothOn = [&] { return Prefs(pad.puzzle).GetInt(prefs::kControlPad) + Prefs(pad.puzzle).GetInt(prefs::kMagnifying); };
  ingame.magnifyToggle->SetIsOn(true);
  pad.puzzle.app.Frames(2);
  EXPECT_EQ(Prefs(pad.puzzle).GetInt(prefs::kMagnifying), 1);
  EXPECT_FALSE(ingame.controlPadToggle->IsOn());
  EXPECT_FALSE(ingame.checkKey->GetNode().ActiveInHierarchy()) << "the pens are pens again";
  ingame.controlPadToggle->SetIsOn(true);
  pad.puzzle.app.Frames(2);
  EXPECT_EQ(Prefs(pad.puzzle).GetInt(prefs::kControlPad), 1);
  EXPECT_FALSE(ingame.magnifyToggle->IsOn());
  EXPECT_EQ(bothOn(), 1);

  Prefs(pad.puzzle).SetInt(prefs::kMagnifying, 1);
  pad.puzzle.Reopen();
  EXPECT_EQ(Prefs(pad.puzzle).GetInt(prefs::kControlPad), 1);
  EXPECT_EQ(Prefs(pad.puzzle).GetInt(prefs::kMagnifying), 0);
  EXPECT_FALSE(pad.ingame().magnifyToggle->IsOn());
}

}  // namespace

// The option panel's two side choices tell apart at a glance: inside the phone's outline,
// which both share, the pads drawn towards either side stand clear of each other.
TEST(ControlPadArtTest, TheSideChoicesDrawThePadsApart) {
  constexpr int kSide = 96;
  auto left = pixeltale::art::PadSideIcon(kSide, false, engine::Color::White());
  auto right = pixeltale::art::PadSideIcon(kSide, true, engine::Color::White());
  int shared = 0, leftInside = 0, rightInside = 0;
  for (int y = kSide * 17 / 100; y < kSide * 80 / 100; ++y)
    for (int x = kSide * 30 / 100; x < kSide * 70 / 100; ++x) {
      bool bLeft = left->GetPixel(x, y).a > 0, bRight = right->GetPixel(x, y).a > 0;
      shared += bLeft && bRight;
      leftInside += bLeft && x < kSide / 2;
      rightInside += bRight && x >= kSide / 2;
    }
  EXPECT_EQ(shared, 0);
  EXPECT_GT(leftInside, 0);
  EXPECT_GT(rightInside, 0);
}
