/*
 * Opens puzzles and checks what the scene builds at start: grid lines, guide numbers and clue
 * texts in numbers that fit the board's size, the board's share of the visible width, and the
 * scene left active when a key has no picture. A second, parameterised group checks the hint
 * button's caption over languages, screen sizes and the control pad. It stores the settings first,
 * reopens the puzzle so that they apply, and measures the text after a frame with rendering on.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/puzzle/ingame.h"
#include "game/state/game_manager.h"
#include "scenes/menus/menu_widgets.h"
#include "scenes/register_scenes.h"
#include "tests/support/opened_puzzle.h"

namespace {

using testing_support::OpenedPuzzle;

// An empty handle counts as inactive; the test for it comes first, so it is not dereferenced.
int CountActive(const std::vector<engine::Handle<engine::Node>>& nodes) {
  int count = 0;
  for (const auto& n : nodes) count += n && n->ActiveSelf();
  return count;
}

TEST(IngameSceneTest, LinesGuideNumbersAndCluesFollowTheSize) {
  for (int key : {1001, 2001, 3001}) {
    OpenedPuzzle puzzle(key);
    auto* ingame = puzzle.ingame;
    ASSERT_NE(ingame, nullptr);
    ASSERT_TRUE(ingame->IsStarted()) << key;
    int size = ingame->Size();
    // Integer division keeps only the thousands: 1001 gives 1 * 5 + 5 = 10, 2001 gives 15 and 3001
    // gives 20.
    EXPECT_EQ(size, key / 1000 * 5 + 5);
    // A row of cells has a line on both outer edges, hence one line more than there are cells.
    ASSERT_EQ(static_cast<int>(ingame->horizontalGridLineList.size()), size + 1);
    ASSERT_EQ(static_cast<int>(ingame->verticalGridLineList.size()), size + 1);
    for (int i = 0; i <= size; ++i) {
      float thickness = ingame->horizontalGridLineList[i]->LocalScale().y;
      EXPECT_FLOAT_EQ(thickness, i % 5 == 0 ? ingame->thickLineWidth : 1) << key << " line " << i;
    }
    // One number for each inner thick line and none at the edges: 1, 2 and 3 for sizes 10, 15 and
    // 20.
    EXPECT_EQ(static_cast<int>(ingame->verticalGuideNumberList.size()), size / 5 - 1);
    EXPECT_EQ(static_cast<int>(ingame->horizontalGuideNumberList.size()), size / 5 - 1);
    EXPECT_EQ(CountActive(ingame->verticalGuideNumberList), 0) << "guide numbers hide at home scale";
    EXPECT_EQ(static_cast<int>(ingame->horizontalTagTextList.size()), size);
    EXPECT_FLOAT_EQ(ingame->numberTagScaleRatio, size == 20 ? 0.9f : 0.65f);
    // Empty lines start crossed and complete.
    for (int y = 0; y < size; ++y)
      if (ingame->model.rows[y] == pixeltale::Clue{0, 0}) {
        EXPECT_TRUE(ingame->model.rowCompleteCheckers[y]);
        EXPECT_EQ(ingame->model.tileChecker.At(0, y), pixeltale::kCellCrossed);
      }
  }
}

TEST(IngameSceneTest, BoardSpansItsShareOfTheVisibleWidth) {
  struct Case {
    int w, h;
    float share;
  };
  for (const Case& c : {Case{1080, 1920, 0.825f}, Case{1536, 2048, 0.70f}}) {
    OpenedPuzzle puzzle(1001, 0, "Main", c.w, c.h);
    ASSERT_NE(puzzle.ingame, nullptr);
    // Both widths are in world units, so their ratio does not depend on the camera's size. The
    // wider screen is expected to give the board a smaller share.
    float visibleWidth = puzzle.ingame->mainCamera->WorldView().width;
    float boardWidth = puzzle.ingame->pixelTileRenderer->WorldBounds().width;
    EXPECT_NEAR(boardWidth / visibleWidth, c.share, 1e-3) << c.w << "x" << c.h;
  }
}

TEST(IngameSceneTest, UnknownKeyReturnsToThePreviousScene) {
  OpenedPuzzle puzzle(1999);
  EXPECT_EQ(puzzle.app.World().ActiveSceneName(), "Main");
  // The third argument names the scene the puzzle was opened from, and that is the one expected to
  // be active after the refusal.
  OpenedPuzzle big(1001, 0, "Chapter1_2");
  EXPECT_EQ(big.app.World().ActiveSceneName(), "Chapter1_2") << "a normal key is not in the big map";
}

class HintCaptionTest : public ::testing::TestWithParam<int> {};

// The round hint button's caption keeps four fifths of its size in every language, inside the
// room the button gives it (the Russian word takes two lines for it).
// Each screen draws the text at its own pixel sizes, so best fit lands differently on each; the
// pad, where it is on, makes the button smaller still.
TEST_P(HintCaptionTest, StaysReadableInsideTheRoundButton) {
  // Six screens, each with the pad off and on, make twelve openings for every language.
  for (auto [width, height] : {std::pair{1080, 1920}, {720, 1280}, {1536, 2048}, {2048, 1536}, {1080, 1080}, {1920, 1080}})
    for (int pad : {0, 1}) {
      OpenedPuzzle puzzle(1001, 0, "Main", width, height);
      auto& preferences = puzzle.app.World().GetServices().preferences;
      // Both settings are stored before the Reopen, so the scene is built with them.
      preferences.SetInt("Language", GetParam());
      preferences.SetInt("ControlPad", pad);
      puzzle.Reopen();
      puzzle.app.Frames(2);
      puzzle.app.platform.SetRendering(true);  // the layout seen is the one drawn at the screen's pixel size
      puzzle.app.Frames(1);
      engine::Node* node = puzzle.app.World().FindByName("HintButton")->Find("HintLabel");
      ASSERT_NE(node, nullptr);
      auto& label = *node->GetComponent<engine::Label>();
      // Read only after the frame drawn above, since an earlier layout could have used other pixel
      // sizes.
      const engine::TextLayoutResult& layout = label.Layout();
      const engine::Vec2 box = label.GetUiRect().Size();
      const std::string where = label.text + " on " + std::to_string(width) + " x " + std::to_string(height) +
                                (pad ? " with the pad" : "");
      // Size alone would not prove a readable caption, as text can keep its size by being cut or
      // by spilling over. The checks that follow rule out both, with one unit of tolerance for the
      // box.
      EXPECT_GE(layout.fontSize, label.maxSize * pixeltale::menus::kCaptionFloor - 0.5f) << where;
      EXPECT_FALSE(layout.bTruncated) << where;
      EXPECT_LE(layout.size.x, box.x + 1) << where;
      EXPECT_LE(layout.size.y, box.y + 1) << where;
    }
}

// Each value is written unchanged to the Language preference, so adding one here is enough to test
// another language.
INSTANTIATE_TEST_SUITE_P(Languages, HintCaptionTest, ::testing::Values(10, 14, 15, 22, 23, 30, 34));

}  // namespace
