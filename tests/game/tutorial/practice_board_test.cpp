/*
 * Checks the clue numbers of the tutorial's practice picture and which of them are marked as done
 * on a given step. Cells give a clue, DoneCount compares them with those solved before the step,
 * and ClueMarkup wraps the finished numbers in a colour tag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/tutorial/practice_board.h"

namespace practice = pixeltale::practice;

TEST(PracticeBoardTest, CluesOfTheShoe) {
  std::vector<std::string> rows, columns;
  for (int line = 0; line < practice::kSide; ++line) {
    rows.push_back(practice::ClueMarkup(practice::Clue(practice::RowCells(line)), 0));
    columns.push_back(practice::ClueMarkup(practice::Clue(practice::ColumnCells(line)), 0));
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"2", "3", "1 2", "1 3", "1 2"}));
  EXPECT_EQ(columns, (std::vector<std::string>{"5", "2", "3", "3", "2"}));
}

// What each practice page shows as done, from the cells the pages before it solved.
TEST(PracticeBoardTest, DoneNumbersFollowTheSolvedCells) {
  struct Case {
    int step;
    bool bRow;
    int line;
    const char* text;
  };
  // Before step 6 column 0 is solved. That finishes its 5 and the 1 of row 2, but row 0 keeps a
  // plain 2, since a partly solved run is not done. At step 9 both numbers of row 3 are done and
  // share one tag.
  const Case cases[] = {
      {5, true, 2, "1 2"},
      {5, false, 0, "5"},
      {6, true, 2, "<color=#323232FF>1</color> 2"},
      {6, false, 0, "<color=#323232FF>5</color>"},
      {6, true, 0, "2"},
      {8, true, 1, "<color=#323232FF>3</color>"},
      {8, false, 1, "<color=#323232FF>2</color>"},
      {8, true, 3, "<color=#323232FF>1</color> 3"},
      {9, true, 3, "<color=#323232FF>1 3</color>"},
      {10, false, 2, "3"},
      {12, false, 2, "<color=#323232FF>3</color>"},
      {12, true, 2, "<color=#323232FF>1</color> 2"},
      {12, false, 3, "3"},
  };
  for (const Case& c : cases) {
    auto cells = c.bRow ? practice::RowCells(c.line) : practice::ColumnCells(c.line);
    auto solved = practice::SolvedBefore(c.step);
    EXPECT_EQ(practice::ClueMarkup(practice::Clue(cells), practice::DoneCount(cells, solved)), c.text)
        << "step " << c.step << (c.bRow ? " row " : " column ") << c.line;
  }
}
