/*
 * Checks the reader for a text format that can hold several puzzles, separated by lines of ====.
 * An entry comes back with a puzzle or with an error and its line number, and a bad entry doesn't
 * keep the next one from being read. The text lists rows from the top while the board counts y
 * from the bottom, so the reader has to turn clues and goal over.
 */
#include "game/puzzle/solver/non_format.h"

#include <gtest/gtest.h>

#include <string>

namespace pixeltale {
namespace {

TEST(NonFormatTest, ReadsAPackWithUnknownLinesCommasAndEmptyClues) {
  // In the first entry a blank clue line and a 0 both mean an empty line, and keys such as by and
  // color are passed over. The second entry ends its lines with \r\n, and the separator after it
  // must not open a third.
  const std::string text =
      "catalogue \"test pack\"\n"
      "title \"Two Rows\"\n"
      "by someone\n"
      "width 3\n"
      "height 2\n"
      "rows\n"
      "1,1\n"
      "\n"
      "columns\n"
      "1\n"
      "0\n"
      "1\n"
      "color #ff0000\n"
      "====\n"
      "width 2\r\n"
      "height 1\r\n"
      "rows\r\n"
      "2\r\n"
      "columns\r\n"
      "1\r\n"
      "1\r\n"
      "====\n";
  const std::vector<NonEntry> entries = ReadNonText(text);
  ASSERT_EQ(entries.size(), 2u);
  ASSERT_EQ(entries[0].error, "");
  ASSERT_EQ(entries[1].error, "");

  const NonPuzzle& first = entries[0].puzzle;
  EXPECT_EQ(first.title, "Two Rows");
  EXPECT_EQ(first.width, 3);
  EXPECT_EQ(first.height, 2);
  // The file lists rows from the top; the board keeps rows[y] with y from the bottom.
  EXPECT_EQ(first.clues.rows, (std::vector<Clue>{{0, 0}, {1, 1, 0}}));
  EXPECT_EQ(first.clues.cols, (std::vector<Clue>{{1, 0}, {0, 0}, {1, 0}}));
  EXPECT_FALSE(first.goal);

  EXPECT_EQ(entries[1].puzzle.clues.rows, (std::vector<Clue>{{2, 0}}));
}

TEST(NonFormatTest, GoalFormsAllGiveThePictureFromTheTopRow) {
  const std::string header = "width 2\nheight 2\nrows\n2\n1\ncolumns\n2\n1\n";
  // All four forms spell the same picture, 11 in the top row and 10 below, so only the cell (1, 0)
  // is empty.
  for (const std::string goal : {"goal \"1110\"\n", "goal 1110\n", "goal\n##\n#.\n", "goal\n\"1110\"\n"}) {
    const std::vector<NonEntry> entries = ReadNonText(header + goal);
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_EQ(entries[0].error, "") << goal;
    ASSERT_TRUE(entries[0].puzzle.goal) << goal;
    const CellGrid<bool>& picture = *entries[0].puzzle.goal;
    EXPECT_TRUE(picture.At(0, 1) && picture.At(1, 1) && picture.At(0, 0)) << goal;
    EXPECT_FALSE(picture.At(1, 0)) << goal;
  }
}

TEST(NonFormatTest, MalformedPuzzlesNameTheLineAndLeaveTheOthersReadable) {
  struct Case {
    std::string text;
    int errorLine;
  };
  // Lines count from 1. A missing column clue is reported at the columns line, here 5, and missing
  // rows at the last line of the entry. In the case with two runs of 2000000000, the sum of
  // 4000000000 would wrap to a negative number in a 32-bit int and seem to fit the width.
  const std::vector<Case> cases = {
      {"width 2\nheight 1\nrows\n2\ncolumns\n1\nx\n", 7},          // not a number
      {"width 3\nheight 1\nrows\n1 0 1\ncolumns\n1\n0\n1\n", 4},    // 0 among runs
      {"width 3\nheight 1\nrows\n2 1\ncolumns\n1\n0\n1\n", 4},      // run too long for the line
      {"width 2\nheight 1\nrows\n2\ncolumns\n1\n", 5},              // too few column clues
      {"rows\n1\nwidth 1\nheight 1\ncolumns\n1\n", 1},              // rows before the size
      {"width 2\nheight 1\ncolumns\n1\n1\n", 5},                    // no rows at all
      {"width 0\nheight 1\n", 1},                                   // bad size
      {"width 1\nheight 1\nrows\n1\nwidth 2\n", 5},               // size changed under read clues
      {"width 2\nheight 1\nrows\n2000000000 2000000000\n", 4},   // sum beyond any line
      {"width 1\nheight 1\nrows\n1\ncolumns\n1\ngoal 10\n", 7},     // goal too long
      {"width 1\nheight 1\nrows\n1\ncolumns\n1\ngoal\nx\n", 8},     // goal character
  };
  // The leading separator closes the bad entry, so this puzzle must come out as the second one.
  const std::string good = "====\nwidth 1\nheight 1\nrows\n1\ncolumns\n1\n";
  for (const Case& c : cases) {
    const std::vector<NonEntry> entries = ReadNonText(c.text + good);
    ASSERT_EQ(entries.size(), 2u) << c.text;
    EXPECT_NE(entries[0].error, "") << c.text;
    EXPECT_EQ(entries[0].errorLine, c.errorLine) << c.text << entries[0].error;
    EXPECT_EQ(entries[1].error, "") << c.text;
  }
}

TEST(NonFormatTest, PartsWithoutPuzzleKeysAreSkipped) {
  EXPECT_TRUE(ReadNonText("").empty());
  // A part with nothing but a catalogue line gives no entry at all, not even one with an error.
  EXPECT_TRUE(ReadNonText("\n====\ncatalogue x\n====\n").empty());
}

}  // namespace
}  // namespace pixeltale
