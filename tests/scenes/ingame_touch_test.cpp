/*
 * Plays touches, wheel turns and stylus strokes into a running puzzle and checks what the board
 * makes of them: marked cells, drag mode, selection rectangle, zoom and pan. A fixture test calls
 * Open first, which builds a fresh world and keeps a copy of the starting grid. The input helpers
 * then hand over one change and run frames, and the checks read the live puzzle object or compare
 * its grid with that copy. The last test instead starts the headless program through the shell and
 * judges it by its exit code, error text and dumped state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/board/board_cell_point.h"
#include "game/puzzle/ingame.h"
#include "game/state/game_manager.h"
#include "scenes/register_scenes.h"
#include "tests/support/headless_app.h"

namespace {

using engine::Vec2;
using pixeltale::DragMode;
using pixeltale::IndexPair;
using pixeltale::MouseDirection;

using CellSet = std::set<std::pair<int, int>>;

// A puzzle opened on a 1080 x 1920 headless screen, driven one frame per input change. The
// cross pen is chosen so that a mark does not depend on the picture: every empty cell of a
// marked run becomes crossed and nothing else changes.
class IngameTouchTest : public ::testing::Test {
 protected:
  // May be called again within a test, as the drag cases do: the world, the puzzle pointer and the
  // grid copy are all replaced. The GameManager fields must be set before the scene is loaded,
  // since they select the puzzle to open.
  void Open(int key) {
    app.reset();  // one world at a time: the old one must be gone before the next is made
    app = std::make_unique<testing_support::HeadlessApp>();
    pixeltale::RegisterScenes(app->World());
    // Zero marks both tutorials as done, so no overlay lies between the fingers and the board.
    for (const char* seen : {"Tutorial", "ZoomTuto"}) app->World().GetServices().preferences.SetInt(seen, 0);
    auto& game = pixeltale::GameManager::Instance();
    game.ImageKey = key;
    game.GridIndex = 0;
    game.PrevSceneName = "Main";
    app->World().LoadSceneNow("Ingame");
    app->Frames(3);
    ingame = app->World().FindByType<pixeltale::Ingame>();
    ASSERT_TRUE(ingame && ingame->IsStarted());
    ingame->bFillCheck = false;
    // Taken after the scene has started, because a picture may begin with some cells already
    // crossed; later checks compare with this rather than with an empty grid.
    before = ingame->model.tileChecker;
  }

  // Worked out at the time of the call, so after a zoom or pan it gives the cell's new place.
  // Fractions and cells off the board are allowed: (4.5, 4.5) is the middle of a 10 x 10 board,
  // and (-1, 4) lies on the clue left of row 4.
  Vec2 Cell(float x, float y) const { return pixeltale::CellCentreOnScreen(*ingame, {x, y}); }
  // An empty action with a frame count lets time pass while the fingers stay as they are, which is
  // how the tests hold a press.
  void Input(std::function<void(engine::Input&)> action, int frames = 1) {
    app->platform.Next(std::move(action));
    app->Frames(frames);
  }
  void Down(Vec2 at, int finger = 0) {
    Input([=](engine::Input& in) { in.FingerDown(finger, at); });
  }
  void Move(Vec2 at, int finger = 0) {
    Input([=](engine::Input& in) { in.FingerMove(finger, at); });
  }
  void Up(Vec2 at, int finger = 0) {
    Input([=](engine::Input& in) { in.FingerUp(finger, at); });
  }
  void Wheel(Vec2 at, float delta) {
    Input([=](engine::Input& in) {
      // The pointer is placed in the same frame as the turn, so the zoom is centred on this point
      // and not on an earlier one.
      in.MouseMove(at);
      in.MouseWheel(delta);
    });
  }

  float Scale() const { return ingame->pixelTileRenderer->GetNode().LocalScale().x; }
  Vec2 BoardPos() const { return ingame->pixelTileRenderer->GetNode().Position().XY(); }
  bool SelectionShown() const { return ingame->selectedArea->ActiveSelf(); }
  // The cells under the selection rectangle.
  CellSet SelectedCells() const {
    engine::Node& area = *ingame->selectedArea;
    // The rectangle's local scale times 0.01 is its full size in world units; half of that on
    // either side of its position gives the corners.
    Vec2 half = area.LocalScale().XY() * 0.01f / 2;
    Vec2 low = area.Position().XY() - half, high = area.Position().XY() + half;
    engine::Rect bounds = ingame->pixelTileRenderer->WorldBounds();
    Vec2 origin{bounds.x, bounds.y};
    float d = ingame->delTileSize;
    CellSet cells;
    // Edges become cell borders, the low one included and the high one not: a run over columns 4
    // to 6 has borders 4 and 7. Rounding matters because a border computed as 6.9999 would be cut
    // to 6 by a plain cast and lose a column.
    for (int x = static_cast<int>(std::lround((low.x - origin.x) / d)); x < std::lround((high.x - origin.x) / d); ++x)
      for (int y = static_cast<int>(std::lround((low.y - origin.y) / d)); y < std::lround((high.y - origin.y) / d); ++y)
        cells.insert({x, y});
    return cells;
  }

  // Every cell keeps its code except the listed ones, which end crossed.
  void ExpectCrossedExactly(const CellSet& cells) const {
    // An empty set therefore asserts that nothing has changed since the copy was taken. A listed
    // cell that was crossed from the start passes too.
    int size = ingame->Size();
    for (int x = 0; x < size; ++x)
      for (int y = 0; y < size; ++y) {
        int expected = cells.count({x, y}) ? pixeltale::kCellCrossed : before.At(x, y);
        EXPECT_EQ(ingame->model.tileChecker.At(x, y), expected) << "cell " << x << "," << y;
      }
  }

  std::unique_ptr<testing_support::HeadlessApp> app;
  // Points into the world owned by app, so it dangles once app is reset, until Open finds the new
  // one.
  pixeltale::Ingame* ingame = nullptr;
  pixeltale::CellGrid<int> before;
};

TEST_F(IngameTouchTest, TapMarksTheCellUnderTheFingerWithOneSelectSound) {
  Open(1001);
  Down(Cell(2, 3));
  EXPECT_FALSE(SelectionShown()) << "a press shows nothing yet";
  Up(Cell(2, 3));
  ExpectCrossedExactly({{2, 3}});
  int selectSounds = 0;
  // The search matches part of each described event, so any sound whose name begins with
  // PixelSelect is counted.
  for (const std::string& event : app->platform.GetHeadlessAudio().DescribedAudioEvents())
    selectSounds += event.find(" start PixelSelect") != std::string::npos;
  EXPECT_EQ(selectSounds, 1);
  EXPECT_EQ(ingame->dragMode, DragMode::None);
  // The index pair (-1, -1) is the resting value, when no press on the board is being followed.
  EXPECT_EQ(ingame->initialTouchIndexOnBoard, (IndexPair{-1, -1}));
  EXPECT_FALSE(SelectionShown());
}

TEST_F(IngameTouchTest, DragFollowsTheAxisRuleAndMarksTheRunOnRelease) {
  struct Case {
    const char* name;
    std::vector<Vec2> path;  // the press, then the cells the finger moves through
    // The direction expected while the finger is still down, at the end of the path.
    MouseDirection direction;
    CellSet marked;
    bool bFirstHoldAtThePress = true;  // false: a quick stroke, already elsewhere by then
  };
  // The first step out of the start cell fixes the axis, and a step that changes both column and
  // row counts as horizontal: from (4, 4) through (5, 5) to (6, 8) the run stays in row 4 and
  // covers columns 4 to 6. Coming back to the start column drops the axis, and a later step may
  // choose another.
  const std::vector<Case> cases = {
      {"a diagonal first step is horizontal, whatever the height after it",
       {{4, 4}, {5, 5}, {6, 8}},
       MouseDirection::Right,
       {{4, 4}, {5, 4}, {6, 4}}},
      {"back to the start column turns the run",
       {{4, 4}, {5, 4}, {7, 4}, {4, 4}, {4, 5}, {4, 6}},
       MouseDirection::Up,
       {{4, 4}, {4, 5}, {4, 6}}},
      {"down the column", {{3, 6}, {3, 5}, {3, 3}}, MouseDirection::Down, {{3, 6}, {3, 5}, {3, 4}, {3, 3}}},
      {"past the left edge", {{3, 4}, {2, 4}, {-2, 4}}, MouseDirection::Left, {{0, 4}, {1, 4}, {2, 4}, {3, 4}}},
      {"past the right edge",
       {{3, 4}, {5, 4}, {12, 4}},
       MouseDirection::Right,
       {{3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}, {9, 4}}},
      {"released in the frame that fixes the axis", {{4, 4}, {6, 4}}, MouseDirection::Right, {{4, 4}, {5, 4}, {6, 4}}},
      {"a wiggle over the corner and back marks the start cell", {{4, 4}, {5, 5}, {4, 5}}, MouseDirection::None, {{4, 4}}},
      {"a quick stroke three cells on by its first hold frame marks from the press",
       {{4, 4}, {7, 4}},
       MouseDirection::Right,
       {{4, 4}, {5, 4}, {6, 4}, {7, 4}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new puzzle for each case, so the crosses of one do not count in the next.
    Open(1001);
    Down(Cell(c.path[0].x, c.path[0].y));
    if (c.bFirstHoldAtThePress) Move(Cell(c.path[0].x, c.path[0].y));  // the first hold frame starts the selection
    for (size_t i = 1; i < c.path.size(); ++i) Move(Cell(c.path[i].x, c.path[i].y));
    // These checks must come before the release, which ends the drag and hides the selection.
    EXPECT_EQ(ingame->dragMode, DragMode::FillTile);
    EXPECT_EQ(ingame->mouseDirection, c.direction);
    EXPECT_TRUE(SelectionShown());
    EXPECT_EQ(SelectedCells(), c.marked) << "the release marks what the selection shows";
    Vec2 last = c.path.back();
    if (last.x < 0 || last.x >= 10) {
      // Past the side edges the column index jumps to -100 or 100, while the selection stops at
      // the board: from column 3 to -2 the index is -100, yet columns 0 to 3 are marked.
      EXPECT_EQ(ingame->currentTouchIndexOnBoard.x, last.x < 0 ? -100 : 100);
    }
    Up(Cell(last.x, last.y));
    ExpectCrossedExactly(c.marked);
  }
}

TEST_F(IngameTouchTest, DragStartingOffTheBoardDoesNothing) {
  Open(1001);
  // Where the press lands decides: sliding onto the board afterwards must not start a selection.
  Down(Cell(-1, 4));  // on the row's clue
  for (float x : {0.0f, 2.0f, 4.0f}) {
    Move(Cell(x, 4));
    EXPECT_FALSE(SelectionShown());
    EXPECT_EQ(ingame->dragMode, DragMode::None);
  }
  Up(Cell(4, 4));
  ExpectCrossedExactly({});
}

TEST_F(IngameTouchTest, SecondFingerDropsTheSelectionWithoutMarking) {
  Open(1001);
  Down(Cell(2, 2));
  Move(Cell(4, 2));
  ASSERT_TRUE(SelectionShown());
  Down(Cell(8, 8), 1);
  EXPECT_FALSE(SelectionShown());
  EXPECT_EQ(ingame->dragMode, DragMode::None);
  Up(Cell(8, 8), 1);
  // The first finger is still down here; its drag must not resume once the second has lifted.
  Move(Cell(5, 2));
  Up(Cell(5, 2));
  ExpectCrossedExactly({});
}

TEST_F(IngameTouchTest, WheelZoomsAboutThePointerUpToTheLimit) {
  Open(1001);
  Vec2 pointer = Cell(3, 6);
  // Kept from before the zoom. Undoing the board's position and scale turns this fixed world point
  // into a point on the board, which must come out the same afterwards.
  engine::Vec2 world = ingame->mainCamera->ScreenToWorldPoint(pointer);
  Vec2 local = (world - BoardPos()) / Scale();
  Wheel(pointer, 2);
  EXPECT_NEAR(Scale(), 1.2f, 1e-5);
  Vec2 localAfter = (world - BoardPos()) / Scale();
  EXPECT_NEAR(localAfter.x, local.x, 1e-4) << "the point under the pointer stays under it";
  EXPECT_NEAR(localAfter.y, local.y, 1e-4);
  // Since 2 took the scale from 1 to 1.2, 10 more would overshoot 1.5, and the -20 below would
  // fall under 1, so both limits are reached.
  Wheel(pointer, 10);
  EXPECT_FLOAT_EQ(Scale(), 1.5f);
  Wheel(pointer, -20);
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_NEAR(BoardPos().x, ingame->mainPos.x, 1e-5) << "home scale pins the board to its window";
  EXPECT_NEAR(BoardPos().y, ingame->mainPos.y, 1e-5);
}

TEST_F(IngameTouchTest, ZoomedBoardLongPressSelectsAndEarlyMovePans) {
  Open(1001);
  Vec2 centre = Cell(4.5f, 4.5f);
  Wheel(centre, 5);
  ASSERT_FLOAT_EQ(Scale(), 1.5f);

  // Held still: nothing before 0.2 s, a selection once it has passed.
  Down(Cell(5, 5));
  // At 60 frames a second, ten more frames after the press come to less than 0.2 s; the three that
  // follow carry it past.
  Input([](engine::Input&) {}, 10);
  EXPECT_EQ(ingame->dragMode, DragMode::None);
  EXPECT_FALSE(SelectionShown());
  Input([](engine::Input&) {}, 3);
  EXPECT_EQ(ingame->dragMode, DragMode::FillTile);
  EXPECT_TRUE(SelectionShown());
  Up(Cell(5, 5));
  ExpectCrossedExactly({{5, 5}});

  // Moved more than 0.1 world units at once: the board follows the finger and nothing is marked.
  before = ingame->model.tileChecker;
  Vec2 start = Cell(5, 5);
  // Each step is 0.15 world units turned into pixels, enough for the first move alone to pass 0.1.
  float pixels = 0.15f * ingame->mainCamera->PixelsPerUnit();
  Vec2 boardAtPress = BoardPos();
  Down(start);
  Move({start.x - pixels, start.y});
  EXPECT_EQ(ingame->dragMode, DragMode::TileMove);
  Move({start.x - 2 * pixels, start.y});
  // Two steps of 0.15 make 0.3: the board also covers the distance spent on passing the threshold.
  EXPECT_NEAR(BoardPos().x, boardAtPress.x - 0.3f, 1e-3);
  EXPECT_NEAR(BoardPos().y, boardAtPress.y, 1e-4);
  // Twenty frames are a third of a second, longer than the long press needs, yet the pan must not
  // turn into a selection.
  Input([](engine::Input&) {}, 20);
  EXPECT_EQ(ingame->dragMode, DragMode::TileMove) << "a pan stays a pan";
  Up({start.x - 2 * pixels, start.y});
  ExpectCrossedExactly({});
}

TEST_F(IngameTouchTest, ZoomedSelectionAtTheWindowEdgeScrollsTheBoard) {
  Open(1001);
  Wheel(Cell(4.5f, 4.5f), 5);
  // The position after zooming, not that of home scale; the scroll is measured from it.
  Vec2 home = BoardPos();
  Down(Cell(5, 5));
  Input([](engine::Input&) {}, 13);
  ASSERT_EQ(ingame->dragMode, DragMode::FillTile);
  // Left of the window's left edge, along the row: the board moves right by a unit a second.
  engine::Vec2 beyond = ingame->mainCamera->WorldToScreenPoint({ingame->cornerMin.x - 0.05f, 0});
  Move({beyond.x, Cell(5, 5).y});
  // With the frame of the move itself this makes 30 frames, half a second, hence half a unit.
  Input([](engine::Input&) {}, 29);
  EXPECT_NEAR(BoardPos().x - home.x, 30.0f / 60.0f, 1e-3);
  EXPECT_EQ(ingame->mouseDirection, MouseDirection::Left);
  // The clamp stops it at the board's own edge.
  Input([](engine::Input&) {}, 300);
  EXPECT_NEAR(ingame->pixelTileRenderer->WorldBounds().x, ingame->cornerMin.x, 1e-4);
}

TEST_F(IngameTouchTest, PinchZoomsPastItsThresholdAndStaysWithinTheLimits) {
  Open(3001);
  Vec2 a{400, 900}, b{600, 900};
  Input([=](engine::Input& in) {
    in.FingerDown(0, a);
    in.FingerDown(1, b);
  });
  engine::Vec2 anchor = ingame->mainCamera->ScreenToWorldPoint(a);
  Vec2 anchorOnBoard = (anchor - BoardPos()) / Scale();
  float spread = 0;
  // The argument is the change in one frame; the total is kept in spread, since a finger move
  // takes an absolute position. Finger 0 stays still, which makes it the fixed point of the zoom.
  auto spreadBy = [&](float pixels) {
    spread += pixels;
    Move({b.x + spread, b.y}, 1);
  };
  spreadBy(8);
  EXPECT_FLOAT_EQ(Scale(), 1) << "8 pixels a frame is below the threshold";
  spreadBy(12);
  EXPECT_NEAR(Scale(), 1.02f, 1e-5);
  Vec2 anchorOnBoardAfter = (anchor - BoardPos()) / Scale();
  EXPECT_NEAR(anchorOnBoardAfter.x, anchorOnBoard.x, 1e-4) << "zoom about the first finger";
  EXPECT_NEAR(anchorOnBoardAfter.y, anchorOnBoard.y, 1e-4);
  for (int i = 0; i < 30; ++i) spreadBy(30);
  EXPECT_FLOAT_EQ(Scale(), 1.5f) << "a 20 x 20 board stops at 1.5";
  for (const auto& guide : ingame->verticalGuideNumberList) EXPECT_TRUE(guide->ActiveSelf());
  for (int i = 0; i < 30; ++i) spreadBy(-30);
  EXPECT_FLOAT_EQ(Scale(), 1) << "pinching in snaps back to exactly 1";
  for (const auto& guide : ingame->verticalGuideNumberList) EXPECT_FALSE(guide->ActiveSelf());
}

TEST_F(IngameTouchTest, WithTheControlPadATapMovesTheCursorAndPinchingIsOff) {
  Open(1001);
  // Set after the puzzle is open, so the setting has to take effect without loading the scene
  // again.
  app->World().GetServices().preferences.SetInt("ControlPad", 1);
  Down(Cell(6, 2));
  Up(Cell(6, 2));
  EXPECT_EQ(ingame->currentTouchIndexOnBoard, (IndexPair{6, 2}));
  EXPECT_TRUE(SelectionShown()) << "the cursor stays shown after the finger lifts";
  Input([](engine::Input& in) {
    in.FingerDown(0, {400, 900});
    in.FingerDown(1, {600, 900});
  });
  // Steps of 30 pixels a frame are well above the 12 that zoom in the pinch test, so an unchanged
  // scale shows that pinching is off.
  for (float spread : {30.0f, 60.0f, 90.0f}) Move({600 + spread, 900}, 1);
  EXPECT_FLOAT_EQ(Scale(), 1);
  ExpectCrossedExactly({});
}

// The pen buttons choose what a tap does: the cross pen crosses, the fill pen fills again.
TEST_F(IngameTouchTest, PenButtonsChooseBetweenCrossingAndFilling) {
  Open(1001);
  ingame->bFillCheck = true;  // as the scene starts
  auto tapControl = [&](const char* name) {
    auto* rect = app->World().FindByName(name)->GetComponent<engine::UiRect>();
    // The centre is taken through the control's own transform, so the tap lands on it wherever the
    // layout puts it.
    Vec2 at = rect->LocalToScreen().Apply(rect->LocalRect().Center());
    Down(at);
    Up(at);
  };
  auto buttonSounds = [&] {
    int count = 0;
    // The log keeps growing through the test, so the count goes from 1 to 2 over the two taps.
    for (const std::string& event : app->platform.GetHeadlessAudio().DescribedAudioEvents())
      count += event.find(" start Button") != std::string::npos;
    return count;
  };
  tapControl("CrossPen");
  EXPECT_FALSE(ingame->bFillCheck);
  EXPECT_EQ(buttonSounds(), 1);
  Down(Cell(0, 5));
  Up(Cell(0, 5));
  ExpectCrossedExactly({{0, 5}});

  tapControl("FillPen");
  EXPECT_TRUE(ingame->bFillCheck);
  EXPECT_EQ(buttonSounds(), 2);
  Down(Cell(1, 5));
  Up(Cell(1, 5));
  // The code a fill leaves can depend on the picture, so the check just rules out an empty or
  // crossed cell.
  EXPECT_NE(ingame->model.tileChecker.At(1, 5), pixeltale::kCellEmpty);
  EXPECT_NE(ingame->model.tileChecker.At(1, 5), pixeltale::kCellCrossed);
}

TEST_F(IngameTouchTest, StylusReleasedOverPenCancelMarksNothing) {
  Open(1001);
  auto stylus = [&](Vec2 at, int button) {  // button: 1 down, -1 up, 0 move only
    Input([=](engine::Input& in) {
      in.SetPointingDeviceName("Pen");
      // The move comes before the button change, so a press or release happens at the new point.
      in.MouseMove(at);
      if (button != 0) in.MouseButtonChange(0, button > 0);
    });
  };
  engine::UiRect& area = ingame->penCancel->GetUiRect();

  stylus(Cell(2, 2), 1);
  stylus(Cell(3, 2), 0);
  stylus(Cell(4, 2), 0);
  ASSERT_TRUE(ingame->penCancel->GetNode().ActiveSelf()) << "shown while a stylus drags";
  // Read while the area is shown, in the middle of the drag, so the stylus goes to where it stands
  // now.
  Vec2 cancelAt = area.LocalToScreen().Apply(area.LocalRect().Center());
  stylus(cancelAt, 0);
  stylus(cancelAt, -1);
  ExpectCrossedExactly({});
  EXPECT_FALSE(SelectionShown());
  EXPECT_FALSE(ingame->penCancel->GetNode().ActiveSelf());

  // Lifted over the board instead, the same drag marks its run and hides the area.
  stylus(Cell(2, 2), 1);
  stylus(Cell(3, 2), 0);
  stylus(Cell(4, 2), 0);
  stylus(Cell(4, 2), -1);
  ExpectCrossedExactly({{2, 2}, {3, 2}, {4, 2}});
  EXPECT_FALSE(ingame->penCancel->GetNode().ActiveSelf());
}

// The headless runner with a script: a drag along a row, then a malformed line.
TEST(InputScriptRunTest, HeadlessRunnerPlaysAScriptAndRejectsAMalformedOne) {
  testing_support::TempDir dir;
  auto run = [&](const std::string& script, std::string& err) {
    // The unnamed stream closes at the end of this statement, so the script is fully written
    // before the program starts.
    std::ofstream(dir.Path() + "/script.txt") << script;
    std::string command = std::string("'") + PIXELTALE_BIN_DIR + "/pixeltale-headless' --puzzle 1001 --data-dir '" +
                          dir.Path() + "/data' --script '" + dir.Path() + "/script.txt' --dump-state '" + dir.Path() +
                          "/state.json' 2>'" + dir.Path() + "/err.txt' >/dev/null";
    int raw = std::system(command.c_str());
    std::ostringstream text;
    text << std::ifstream(dir.Path() + "/err.txt").rdbuf();
    err = text.str();
    // The shell's raw status must be decoded first; -1 stands for a run that did not exit
    // normally.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  };
  std::string err;
  // The directory has to exist first, because opening a file for writing does not create its
  // parent.
  std::filesystem::create_directories(dir.Path() + "/data");
  // The first-play tutorials are done; their overlays would cover the board.
  std::ofstream(dir.Path() + "/data/preferences.json") << R"({"Tutorial": 0, "ZoomTuto": 0})";
  // The script drags over columns 2 to 4 of row 3 with the pen the scene starts with, the fill
  // pen, so filled cells are expected rather than crossed ones.
  ASSERT_EQ(run("# a run of three\nwait 3\ndown CELL 2 3\nmove CELL 3 3\nmove CELL 4 3\nup CELL 4 3\n", err), 0) << err;
  nlohmann::json state = nlohmann::json::parse(std::ifstream(dir.Path() + "/state.json"));
  // Row 3 of this picture is a run of nine from the left edge; its last cell starts crossed.
  for (int x = 0; x < 9; ++x)
    EXPECT_EQ(state["ingame"]["tileChecker"][x][3], x >= 2 && x <= 4 ? pixeltale::kCellFilled : pixeltale::kCellEmpty)
        << "column " << x;

  // The press lacks its second coordinate. It stands on the script's second line, which the error
  // text must name, and the exit code must be 2.
  EXPECT_EQ(run("wait 3\ndown CELL 2\n", err), 2);
  EXPECT_NE(err.find("line 2"), std::string::npos) << err;
}

}  // namespace
