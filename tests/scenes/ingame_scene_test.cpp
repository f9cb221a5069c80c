#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/puzzle/ingame.h"
#include "game/state/game_manager.h"
#include "scenes/register_scenes.h"
#include "tests/support/opened_puzzle.h"

namespace {

using testing_support::OpenedPuzzle;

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
    EXPECT_EQ(size, key / 1000 * 5 + 5);
    ASSERT_EQ(static_cast<int>(ingame->horizontalGridLineList.size()), size + 1);
    ASSERT_EQ(static_cast<int>(ingame->verticalGridLineList.size()), size + 1);
    for (int i = 0; i <= size; ++i) {
      float thickness = ingame->horizontalGridLineList[i]->LocalScale().y;
      EXPECT_FLOAT_EQ(thickness, i % 5 == 0 ? ingame->thickLineWidth : 1) << key << " line " << i;
    }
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
    float visibleWidth = puzzle.ingame->mainCamera->WorldView().width;
    float boardWidth = puzzle.ingame->pixelTileRenderer->WorldBounds().width;
    EXPECT_NEAR(boardWidth / visibleWidth, c.share, 1e-3) << c.w << "x" << c.h;
  }
}

TEST(IngameSceneTest, UnknownKeyReturnsToThePreviousScene) {
  OpenedPuzzle puzzle(1999);
  EXPECT_EQ(puzzle.app.World().ActiveSceneName(), "Main");
  OpenedPuzzle big(1001, 0, "Chapter1_2");
  EXPECT_EQ(big.app.World().ActiveSceneName(), "Chapter1_2") << "a normal key is not in the big map";
}

}  // namespace
