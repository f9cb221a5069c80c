#include <gtest/gtest.h>

#include "game/board/board_fit.h"

namespace {

using pixeltale::BoardFitRequest;
using pixeltale::FitBoard;

// A 1000 x 1000 screen with a 500-pixel board centred at (600, 500), clues reaching 100 to its
// left and 150 above it, 60 kept under it.
BoardFitRequest Request() {
  BoardFitRequest r;
  r.area = {0, 0, 1000, 1000};
  r.boardRightLimit = 1000;
  r.board = {350, 250, 500, 500};
  r.clueLeft = 100;
  r.clueTop = 150;
  r.livesStrip = 60;
  return r;
}

TEST(BoardFitTest, KeepsWhatFitsMovesAroundControlsAndShrinksWhenMovingWouldCostMore) {
  BoardFitRequest free = Request();
  EXPECT_EQ(FitBoard(free), free.board) << "room enough: nothing moves";

  // A button just above the board's top-right corner: the column clues would run into it, so
  // the board steps down and left, at full size.
  BoardFitRequest button = Request();
  button.controls = {{800, 800, 100, 100}};
  engine::Rect moved = FitBoard(button);
  EXPECT_FLOAT_EQ(moved.width, 500);
  EXPECT_FALSE((engine::Rect{moved.x, moved.YMax(), moved.width, 150}).Overlaps(button.controls[0]));
  EXPECT_FALSE((engine::Rect{moved.x, moved.y - 60, moved.width, moved.height + 60}).Overlaps(button.controls[0]));

  // Bands of controls along the top and the bottom leave 600 pixels: board, clues above and
  // the strip under it must share them, so the board shrinks until they do.
  BoardFitRequest bands = Request();
  bands.controls = {{0, 0, 1000, 200}, {0, 800, 1000, 200}};
  engine::Rect shrunk = FitBoard(bands);
  EXPECT_LT(shrunk.width, 500);
  EXPECT_GE(shrunk.y - 60, 200 - 0.01f);
  EXPECT_LE(shrunk.YMax() + 150 * shrunk.width / 500, 800 + 0.01f);
  EXPECT_NEAR(shrunk.width, (600 - 60) / 1.3f, 5) << "no smaller than the room needs";

  // A band along the bottom and a button over the top right leave ten pixels too few: stepping
  // 150 pixels left would clear the button, but losing a few pixels keeps the board in its place.
  BoardFitRequest tight = Request();
  tight.controls = {{0, 0, 1000, 195}, {700, 895, 300, 105}};
  engine::Rect kept = FitBoard(tight);
  EXPECT_LT(kept.width, 500);
  EXPECT_GT(kept.width, 485);
  EXPECT_NEAR(kept.Center().x, 600, 10);
  EXPECT_GE(kept.y - 60, 195 - 0.01f);
  EXPECT_LE(kept.YMax() + 150 * kept.width / 500, 895 + 0.01f);
}

}  // namespace
