/*
 * Pins down how runs of filled cells become clues, for one line and for a whole board, and how a
 * clue is cut back to its plain blocks. Rows are stored from the bottom but columns are read from
 * the top, so the pictures are uneven: a swapped row order or a column read bottom-up would give
 * different clues.
 */
#include "game/puzzle/clues.h"

#include <gtest/gtest.h>

namespace pixeltale {
namespace {

TEST(LineClueTest, ListsRunsInLineOrderWithTerminatingZero) {
  struct Case {
    std::vector<bool> bLine;
    Clue expected;
  };
  // A line without cells gives the same {0, 0} as five unfilled cells.
  const std::vector<Case> cases = {
      {{1, 1, 0, 1, 0, 0, 1, 1, 1, 0}, {2, 1, 3, 0}},
      {{0, 1, 1, 0, 1}, {2, 1, 0}},
      {std::vector<bool>(20, true), {20, 0}},
      {std::vector<bool>(5, false), {0, 0}},
      {{}, {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(LineClue(c.bLine), c.expected);
}

TEST(BoardCluesTest, RowsFromTheBottomReadLeftToRightAndColumnsReadTopDown) {
  // Drawn top row first:  # . #
  //                       # # .
  CellGrid<bool> picture(3, 2);
  picture.Set(0, 1, true);
  picture.Set(2, 1, true);
  picture.Set(0, 0, true);
  picture.Set(1, 0, true);

  const BoardClues clues = CluesOf(picture);
  EXPECT_EQ(clues.rows, (std::vector<Clue>{{2, 0}, {1, 1, 0}}));
  EXPECT_EQ(clues.cols, (std::vector<Clue>{{2, 0}, {1, 0}, {1, 0}}));
}

TEST(BoardCluesTest, ColumnRunsAreCountedFromTheTop) {
  // A column (top to bottom) #, ., #, # gives [1, 2], not the bottom-up [2, 1].
  CellGrid<bool> picture(1, 4);
  // y = 3 is the top cell, so the lone cell comes first and the pair at y = 1 and y = 0 second.
  picture.Set(0, 3, true);
  picture.Set(0, 1, true);
  picture.Set(0, 0, true);
  EXPECT_EQ(CluesOf(picture).cols[0], (Clue{1, 2, 0}));
}

TEST(ClueBlocksTest, StopsAtTheFirstZero) {
  EXPECT_EQ(ClueBlocks({2, 1, 3, 0}), (std::vector<int>{2, 1, 3}));
  EXPECT_TRUE(ClueBlocks({0, 0}).empty());
}

}  // namespace
}  // namespace pixeltale
