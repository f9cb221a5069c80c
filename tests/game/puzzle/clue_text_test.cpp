/*
 * Checks the way from a line of cells to its clue and from the clue to its display text. LineClue
 * ends the run lengths with a 0, and the text functions leave that 0 out.
 */
#include <gtest/gtest.h>

#include "game/puzzle/clue_text.h"
#include "game/puzzle/clues.h"

namespace {

using pixeltale::Clue;

TEST(ClueTextTest, RowsJoinWithSpacesColumnsWithLineBreaks) {
  // filled, filled, empty, filled, empty, empty, filled, filled, filled, empty
  Clue row = pixeltale::LineClue({true, true, false, true, false, false, true, true, true, false});
  EXPECT_EQ(row, (Clue{2, 1, 3, 0}));
  EXPECT_EQ(pixeltale::RowClueText(row), "2 1 3");

  // top to bottom: empty, filled, filled, empty, filled
  Clue column = pixeltale::LineClue({false, true, true, false, true});
  EXPECT_EQ(column, (Clue{2, 1, 0}));
  EXPECT_EQ(pixeltale::ColumnClueText(column), "2\n1");

  Clue full = pixeltale::LineClue(std::vector<bool>(20, true));
  EXPECT_EQ(full, (Clue{20, 0}));
  EXPECT_EQ(pixeltale::RowClueText(full), "20");
}

TEST(ClueTextTest, EmptyLineShowsAZeroInTheFinishedColour) {
  // An unfilled line gives two zeros, whereas a line with runs ends in a single one.
  EXPECT_EQ(pixeltale::LineClue(std::vector<bool>(5, false)), (Clue{0, 0}));
  EXPECT_EQ(pixeltale::EmptyLineClueText(engine::Color::FromHex(0x8A8F99FF)), "<Color=#8A8F99FF>0</Color>");
  // Half of 255 is 127.5 and is expected as 80, which is 128, so the conversion must round up
  // here, not cut off.
  EXPECT_EQ(pixeltale::ColorToHex({1, 0, 0.5f, 1}), "FF0080FF");
}

}  // namespace
