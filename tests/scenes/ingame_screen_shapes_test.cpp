#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/state_dump.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/toggle.h"
#include "engine/render/text/world_label.h"
#include "engine/ui/ui_rect.h"
#include "game/board/board_screen_rects.h"
#include "game/board/canvas_manager.h"
#include "game/board/ingame_gestures.h"
#include "game/puzzle/ingame.h"
#include "game/state/preference_keys.h"
#include "game/ui/collision_fade.h"
#include "engine/core/math.h"
#include "tests/support/case_names.h"
#include "tests/support/opened_puzzle.h"

namespace {

using testing_support::OpenedPuzzle;

struct Shape {
  const char* name;
  int width, height;
};

struct Puzzle {
  const char* name;
  int key, tile;
  const char* from;
};

// Phones, a tall phone, tablets, a square foldable, landscape, and the narrowest and widest
// desktop windows.
constexpr Shape kShapes[] = {
    {"phone", 1080, 1920},     {"small_phone", 720, 1280},  {"tall_phone", 1080, 2400},
    {"tablet", 1536, 2048},    {"tablet_5_4", 1600, 2000},  {"tablet_tall", 1668, 2388},
    {"square", 1080, 1080},    {"landscape", 2048, 1536},   {"window_1_2_5", 800, 2000},
    {"window_2_1", 2000, 1000}, {"landscape_16_9", 1920, 1080},
};

// The 10 x 10 is the tile whose board once ran off the right edge of a tablet.
constexpr Puzzle kPuzzles[] = {{"ten", 10004, 13, "Chapter1_2"}, {"fifteen", 2001, 0, "Main"}, {"twenty", 3001, 0, "Main"}};

struct Case {
  std::string name;
  Shape shape;
  Puzzle puzzle;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const Shape& shape : kShapes)
    for (const Puzzle& puzzle : kPuzzles) cases.push_back({std::string(shape.name) + "_" + puzzle.name, shape, puzzle});
  return cases;
}

engine::Rect RectOf(const nlohmann::json& r) { return {r[0], r[1], r[2], r[3]}; }

std::string Describe(const engine::Rect& r) {
  return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
         std::to_string(r.height) + "]";
}

// Canvas units: the least room left between two controls (the pens of the smallest row stand
// 15 apart), and between a control and the board or a clue.
constexpr float kControlClearance = 14;
constexpr float kBoardClearance = 11;

// How far apart two rectangles lie: 0 when they touch or overlap, else the shortest distance.
float Gap(const engine::Rect& a, const engine::Rect& b) {
  float dx = std::max({b.x - a.XMax(), a.x - b.XMax(), 0.0f});
  float dy = std::max({b.y - a.YMax(), a.y - b.YMax(), 0.0f});
  return std::hypot(dx, dy);
}

// The pad's keys, its toggle and its settings button make one widget, packed on purpose.
bool BothOnThePad(const std::string& a, const std::string& b) {
  auto onPad = [](const std::string& name) { return name.starts_with("Pad") || name == "ScrollPadToggle"; };
  return onPad(a) && onPad(b);
}

// Read from the state snapshot, as tools read it: the board, every clue and every control on
// screen, and every control clear of the board, the clues and the other controls.
const std::vector<const char*> kPenControls{"BackButton", "OptionButton", "HintButton", "FillPen", "CrossPen", "Heart"};

void ExpectSharedScreen(testing_support::HeadlessApp& app, int width, int height,
                        const std::vector<const char*>& expectedControls = kPenControls) {
  nlohmann::json state = nlohmann::json::parse(pixeltale::DumpState(app.World()))["ingame"];
  ASSERT_TRUE(state.contains("boardRect"));
  auto* ingame = app.World().FindByType<pixeltale::Ingame>();
  ASSERT_TRUE(ingame && ingame->heart && ingame->heart->GetCanvas());
  const float unit = ingame->heart->GetCanvas()->ScaleFactor();

  const engine::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
  auto onScreen = [&](const engine::Rect& r) {
    constexpr float kSlack = 0.5f;
    return r.x >= screen.x - kSlack && r.y >= screen.y - kSlack && r.XMax() <= screen.XMax() + kSlack &&
           r.YMax() <= screen.YMax() + kSlack;
  };
  engine::Rect board = RectOf(state["boardRect"]);
  EXPECT_TRUE(onScreen(board)) << "board " << Describe(board);

  std::vector<std::pair<std::string, engine::Rect>> clues;
  for (const char* list : {"rowClueRects", "colClueRects"}) {
    ASSERT_EQ(state[list].size(), static_cast<size_t>(state["size"])) << list;
    for (size_t i = 0; i < state[list].size(); ++i) clues.push_back({list + std::to_string(i), RectOf(state[list][i])});
  }
  for (const auto& [name, rect] : clues) EXPECT_TRUE(onScreen(rect)) << name << " " << Describe(rect);

  const nlohmann::json& controls = state["controls"];
  std::vector<std::string> names;
  for (const auto& control : controls) names.push_back(control["name"]);
  for (const char* expected : expectedControls)
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected << " is not dumped";

  for (size_t i = 0; i < controls.size(); ++i) {
    std::string name = controls[i]["name"];
    engine::Rect rect = RectOf(controls[i]["rect"]);
    EXPECT_TRUE(onScreen(rect)) << name << " " << Describe(rect);
    EXPECT_GE(Gap(rect, board) / unit, kBoardClearance) << name << " " << Describe(rect) << " by the board " << Describe(board);
    for (const auto& [clue, clueRect] : clues)
      EXPECT_GE(Gap(rect, clueRect) / unit, kBoardClearance)
          << name << " " << Describe(rect) << " by " << clue << " " << Describe(clueRect);
    for (size_t j = i + 1; j < controls.size(); ++j) {
      std::string other = controls[j]["name"];
      engine::Rect otherRect = RectOf(controls[j]["rect"]);
      if (BothOnThePad(name, other)) {
        EXPECT_FALSE(rect.Overlaps(otherRect)) << name << " over " << other;
        continue;
      }
      EXPECT_GE(Gap(rect, otherRect) / unit, kControlClearance)
          << name << " " << Describe(rect) << " by " << other << " " << Describe(otherRect);
    }
  }
}

class IngameScreenShapesTest : public testing::TestWithParam<Case> {};

TEST_P(IngameScreenShapesTest, BoardCluesAndControlsShareTheScreen) {
  const Case& c = GetParam();
  OpenedPuzzle opened(c.puzzle.key, c.puzzle.tile, c.puzzle.from, c.shape.width, c.shape.height);
  ASSERT_NE(opened.ingame, nullptr);
  ExpectSharedScreen(opened.app, c.shape.width, c.shape.height);
}

INSTANTIATE_TEST_SUITE_P(Shapes, IngameScreenShapesTest, testing::ValuesIn(AllCases()), testing_support::CaseName{});

// With the pad on, on either side, the pad's keys join the controls the board keeps clear of.
struct PadCase {
  std::string name;
  Shape shape;
  int side;
};

void PrintTo(const PadCase& c, std::ostream* os) { *os << c.name; }

std::vector<PadCase> PadCases() {
  std::vector<PadCase> cases;
  for (const Shape& shape : {kShapes[0], kShapes[1], kShapes[3], kShapes[6], kShapes[7], kShapes[10]})
    for (int side : {0, 1}) cases.push_back({std::string(shape.name) + (side ? "_right" : "_left"), shape, side});
  return cases;
}

class IngamePadShapesTest : public testing::TestWithParam<PadCase> {};

// Screen sizes of the hint and the two pens.
std::vector<engine::Vec2> PenAndHintSizes(const pixeltale::Ingame& ingame) {
  std::vector<engine::Vec2> sizes;
  for (const engine::UiRect* rect : {ingame.hintButton.Get(), ingame.checkToggle->GetNode().GetComponent<engine::UiRect>(),
                                     ingame.xToggle->GetNode().GetComponent<engine::UiRect>()}) {
    engine::Rect r = pixeltale::UiScreenRect(*rect);
    sizes.push_back({r.width, r.height});
  }
  return sizes;
}

// With the pad on, the hint and the pens also stand as large as they do without it.
TEST_P(IngamePadShapesTest, TheBoardKeepsClearOfThePad) {
  const PadCase& c = GetParam();
  OpenedPuzzle opened(3001, 0, "Main", c.shape.width, c.shape.height);
  const std::vector<engine::Vec2> padOff = PenAndHintSizes(*opened.ingame);
  auto& preferences = opened.app.World().GetServices().preferences;
  preferences.SetInt(pixeltale::prefs::kControlPad, 1);
  preferences.SetInt(pixeltale::prefs::kControlPadPos, c.side);
  opened.Reopen();
  ExpectSharedScreen(opened.app, c.shape.width, c.shape.height,
                     {"HintButton", "FillKey", "CrossKey", "PadLeftKey", "PadRightKey", "PadUpKey", "PadDownKey",
                      "ScrollPadToggle", "PadOptionButton", "Heart"});
  const std::vector<engine::Vec2> padOn = PenAndHintSizes(*opened.ingame);
  for (size_t i = 0; i < padOn.size(); ++i) {
    EXPECT_NEAR(padOn[i].x, padOff[i].x, 1) << "control " << i << " of hint, fill, cross";
    EXPECT_NEAR(padOn[i].y, padOff[i].y, 1) << "control " << i << " of hint, fill, cross";
  }
  float pad = pixeltale::UiScreenRect(*opened.ingame->controlPad).Center().x;
  EXPECT_EQ(pad > c.shape.width / 2.0f, c.side == 1) << "pad at x " << pad;
  auto* hint = opened.ingame->hintButton->GetNode().GetComponent<engine::Button>();
  EXPECT_TRUE(hint->bInteractable) << "the board at home scale lies under no control";
}

INSTANTIATE_TEST_SUITE_P(Shapes, IngamePadShapesTest, testing::ValuesIn(PadCases()), testing_support::CaseName{});

// Zoomed to the full, a 20 x 20 row clue that would grow past the screen's left edge keeps its
// home size; shorter ones grow with the cells.
TEST(IngameZoomedCluesTest, LongRowCluesStayOnScreenAndShortOnesGrow) {
  OpenedPuzzle opened(3001);
  pixeltale::Ingame& ingame = *opened.ingame;
  auto scaleOf = [](const engine::Handle<engine::WorldLabel>& label) { return label->GetNode().Parent()->LocalScale().x; };
  float home = scaleOf(ingame.horizontalTagTextList[0]);
  engine::Vec2 center = ingame.pixelTileRenderer->WorldBounds().Center();
  pixeltale::ZoomBoardAbout(ingame, 1.5f, center, {0, 0});
  opened.app.Frames(1);

  int grown = 0, kept = 0;
  for (size_t y = 0; y < ingame.horizontalTagTextList.size(); ++y) {
    auto& label = ingame.horizontalTagTextList[y];
    engine::Rect rect = pixeltale::ClueScreenRect(ingame, *label);
    EXPECT_GE(rect.x, 0) << "row " << y << " \"" << label->text << "\" leaves the screen";
    float scale = scaleOf(label);
    if (scale > home * 1.4f) ++grown;
    if (scale == home) ++kept;
  }
  EXPECT_GT(grown, 0) << "clues with room grow with the zoom";
  EXPECT_GT(kept, 0) << "this picture has a row clue too long to grow";
  for (auto& label : ingame.verticalTagTextList)
    EXPECT_LE(pixeltale::ClueScreenRect(ingame, *label).YMax(), 1920.0f) << "column \"" << label->text << "\"";
}

// The controls at the foot and the lives heart fade, and the hint takes no press, only while
// the zoomed board lies under them, on a screen whose fit moved the board's camera away from
// the interface's.
TEST(IngameZoomedCluesTest, TheHintFadesOnlyWhileTheZoomedBoardLiesUnderIt) {
  OpenedPuzzle opened(3001, 0, "Main", 1536, 2048);
  pixeltale::Ingame& ingame = *opened.ingame;
  auto* hint = ingame.hintButton->GetNode().GetComponent<engine::Button>();
  auto* heart = ingame.heart->GetNode().GetComponent<engine::CanvasGroup>();
  ASSERT_TRUE(heart);
  opened.app.Frames(12);
  EXPECT_TRUE(hint->bInteractable);
  EXPECT_FLOAT_EQ(heart->alpha, 1);
  pixeltale::ZoomBoardAbout(ingame, 3, ingame.pixelTileRenderer->WorldBounds().Center(), {0, 0});
  opened.app.Frames(10);
  EXPECT_FALSE(hint->bInteractable);
  EXPECT_FLOAT_EQ(heart->alpha, pixeltale::CollisionFade::kFadedAlpha);
  pixeltale::ZoomBoardAbout(ingame, 1, ingame.pixelTileRenderer->WorldBounds().Center(), {0, 0});
  opened.app.Frames(10);
  EXPECT_TRUE(hint->bInteractable);
  EXPECT_FLOAT_EQ(heart->alpha, 1);
}

// The lives heart fades with its count when only the count lies over the zoomed board: here
// the board is panned to its right edge and the heart stood just beyond it, its count over it.
TEST(IngameZoomedCluesTest, TheHeartFadesWhenItsCountLiesOverTheBoard) {
  OpenedPuzzle opened(3001, 0, "Main", 1536, 2048);
  pixeltale::Ingame& ingame = *opened.ingame;
  auto* heart = ingame.heart->GetNode().GetComponent<engine::CanvasGroup>();
  ASSERT_TRUE(heart);
  pixeltale::ZoomBoardAbout(ingame, 1.5f, ingame.pixelTileRenderer->WorldBounds().Center(), {0, 0});
  engine::Node& board = pixeltale::BoardNode(ingame);
  float halfWidth = ingame.pixelTileRenderer->WorldBounds().width / 2;
  board.SetPosition({ingame.cornerMax.x - halfWidth, board.Position().y, 0});
  pixeltale::RelayoutAfterPan(ingame);

  engine::Rect onScreen = pixeltale::BoardScreenRect(ingame);
  float heartHalf = pixeltale::UiScreenRect(*ingame.heart).width / 2;
  engine::Vec2 beside{onScreen.XMax() + heartHalf + 4, onScreen.Center().y};
  engine::Vec2 local;
  ASSERT_TRUE(ingame.heart->ParentRect()->ScreenToLocal(beside, local));
  ingame.heart->GetNode().SetLocalPosition({local, 0});
  opened.app.Frames(10);
  ASSERT_GT(pixeltale::UiScreenRect(*ingame.heart).x, onScreen.XMax()) << "the heart itself stands clear of the board";
  EXPECT_FLOAT_EQ(heart->alpha, pixeltale::CollisionFade::kFadedAlpha);
}

// A desktop window resized while a zoomed puzzle is open: the board is framed anew for each
// shape, at home scale, and keeps its marks.
TEST(IngameScreenShapesResizeTest, AResizedWindowLaysTheBoardOutAgain) {
  OpenedPuzzle opened(3001);
  pixeltale::Ingame& ingame = *opened.ingame;
  ingame.model.tileChecker.Set(3, 4, pixeltale::kCellFilled);
  pixeltale::ZoomBoardAbout(ingame, 1.5f, ingame.pixelTileRenderer->WorldBounds().Center(), {0, 0});
  for (const Shape& shape : {kShapes[7], kShapes[8], kShapes[6], kShapes[9], kShapes[0]}) {
    SCOPED_TRACE(shape.name);
    opened.app.platform.Config().width = shape.width;
    opened.app.platform.Config().height = shape.height;
    opened.app.Frames(2);
    EXPECT_TRUE(pixeltale::IsAtHomeScale(ingame));
    ExpectSharedScreen(opened.app, shape.width, shape.height);
  }
  EXPECT_EQ(ingame.model.tileChecker.At(3, 4), pixeltale::kCellFilled);
}

// The hint demonstration's haze lies over the board wherever the fit put it.
TEST(IngameScreenShapesFogTest, TheHintHazeCoversTheFittedBoard) {
  OpenedPuzzle opened(3001, 0, "Main", 1080, 1080);
  pixeltale::Ingame& ingame = *opened.ingame;
  ingame.HintButtonEvent();
  opened.app.Frames(2);
  ASSERT_TRUE(ingame.autoPlayFog->GetNode().ActiveInHierarchy());
  engine::Vec2 fog = pixeltale::UiScreenRect(*ingame.autoPlayFog).Center();
  engine::Vec2 board = pixeltale::BoardScreenRect(ingame).Center();
  EXPECT_NEAR(fog.x, board.x, 1);
  EXPECT_NEAR(fog.y, board.y, 1);
}

}  // namespace

// Where the safe area is narrowed (landscape and square screens), a result board's backdrop
// still dims the whole screen, and its panel and buttons keep to the safe area.
TEST(IngameScreenShapesResultBoardTest, TheBackdropCoversTheScreenAndThePanelKeepsToTheSafeArea) {
  for (const Shape& shape : {kShapes[10], kShapes[6], kShapes[0]}) {
    SCOPED_TRACE(shape.name);
    OpenedPuzzle opened(1001, 0, "Main", shape.width, shape.height);
    pixeltale::Ingame& ingame = *opened.ingame;
    for (bool bSuccess : {true, false}) {
      SCOPED_TRACE(bSuccess ? "success" : "failure");
      (bSuccess ? ingame.showSuccessBoard : ingame.showFailBoard)();
      opened.app.Frames(75);
      engine::Node* board = opened.app.World().FindByName(bSuccess ? "SuccessBoard" : "FailBoard");
      ASSERT_TRUE(board && board->Find("Backdrop") && board->Find("Area/Panel"));
      engine::Rect backdrop = pixeltale::UiScreenRect(*board->Find("Backdrop")->GetComponent<engine::UiRect>());
      EXPECT_NEAR(backdrop.x, 0, 1);
      EXPECT_NEAR(backdrop.y, 0, 1);
      EXPECT_NEAR(backdrop.XMax(), shape.width, 1);
      EXPECT_NEAR(backdrop.YMax(), shape.height, 1);
      engine::Rect safe = pixeltale::UiScreenRect(*ingame.canvasManager->safeArea);
      for (const char* part : {"Area/Panel", bSuccess ? "Area/NextButton" : "Area/RetryButton", "Area/ListButton"}) {
        engine::Rect rect = pixeltale::UiScreenRect(*board->Find(part)->GetComponent<engine::UiRect>());
        EXPECT_GE(rect.x, safe.x) << part;
        EXPECT_LE(rect.XMax(), safe.XMax()) << part;
        EXPECT_GE(rect.y, safe.y) << part;
      }
      board->SetActive(false);
    }
  }
}

// The row clues' strips run from the board to the screen's left edge, beside the small board of
// a wide landscape screen as on a phone.
TEST(IngameScreenShapesStripTest, RowStripsReachTheLeftEdgeOfTheScreen) {
  for (const Shape& shape : {Shape{"landscape_20_9", 2400, 1080}, kShapes[1]}) {
    for (int key : {1001, 3001}) {
      SCOPED_TRACE(std::string(shape.name) + " " + std::to_string(key));
      OpenedPuzzle opened(key, 0, "Main", shape.width, shape.height);
      pixeltale::Ingame& ingame = *opened.ingame;
      opened.app.Frames(2);
      ASSERT_TRUE(ingame.horizontalTags && ingame.mainCamera);
      engine::Node& tags = *ingame.horizontalTags;
      ASSERT_EQ(tags.ChildCount(), ingame.Size());
      for (int i = 0; i < tags.ChildCount(); ++i) {
        engine::Node* back = tags.Child(i)->Find("Back");
        ASSERT_TRUE(back && back->GetComponent<engine::SpriteRenderer>());
        engine::Rect strip = back->GetComponent<engine::SpriteRenderer>()->WorldBounds();
        EXPECT_LE(ingame.mainCamera->WorldToScreenPoint({strip.x, strip.Center().y}).x, 0) << "row " << i;
      }
    }
  }
}
