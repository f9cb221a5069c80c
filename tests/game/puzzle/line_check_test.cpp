/*
 * Checks how CheckLine compares the player's cells with the picture and returns the clue text with
 * a completion flag. Finished runs get a colour tag of their own, and a complete line is wrapped
 * once more as a whole, so tags can nest. Rows and columns differ only in the separator passed in.
 */
#include <gtest/gtest.h>

#include "tests/support/case_names.h"

#include "game/puzzle/line_check.h"

namespace {

constexpr engine::Color kOff = engine::Color::FromHex(0xAABBCCFF);

struct LineCase {
  const char* name;
  std::vector<int> codes;
  std::vector<bool> picture;
  bool bAutoCheck;
  const char* separator;
  std::string text;
  bool bComplete;
};

class LineTable : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineTable, TextAndCompletion) {
  const LineCase& c = GetParam();
  auto check = pixeltale::CheckLine(c.codes, c.picture, c.bAutoCheck, kOff, c.separator);
  EXPECT_EQ(check.text, c.text) << c.name;
  EXPECT_EQ(check.bComplete, c.bComplete) << c.name;
}

// Clue 2 1 on six cells: ## . # . .
const std::vector<bool> kTwoOne{true, true, false, true, false, false};

// In {1, 1, 1, 0, 0, 0} the cells of the 2-run are filled, but cell 2 makes the run three long, so
// it isn't greyed. Crosses and wrong marks don't keep a line from being complete. Auto check
// governs only the single runs: the last case has it off and is still wrapped, because the whole
// line is done.
INSTANTIATE_TEST_SUITE_P(
    Rules, LineTable,
    ::testing::Values(
        LineCase{"nothing marked", {0, 0, 0, 0, 0, 0}, kTwoOne, true, " ", "2 1", false},
        LineCase{"the 1-run finished, the 2-run half", {1, 0, 0, 1, 0, 0}, kTwoOne, true, " ",
                 "2 <Color=#AABBCCFF>1</Color>", false},
        LineCase{"auto check off greys nothing", {1, 0, 0, 1, 0, 0}, kTwoOne, false, " ", "2 1", false},
        LineCase{"a filled neighbour spoils a finished run", {1, 1, 1, 0, 0, 0}, kTwoOne, true, " ", "2 1", false},
        LineCase{"whole line wrapped when complete", {1, 1, 2, 1, 0, 3}, kTwoOne, true, " ",
                 "<Color=#AABBCCFF><Color=#AABBCCFF>2</Color> <Color=#AABBCCFF>1</Color></Color>", true},
        LineCase{"columns use line breaks", {0, 0, 0, 0, 0, 0}, kTwoOne, true, "\n", "2\n1", false},
        LineCase{"an empty line is complete with nothing filled", {0, 2, 3}, {false, false, false}, true, " ",
                 "<Color=#AABBCCFF>0</Color>", true},
        LineCase{"a run at the end of the line", {0, 0, 1}, {false, false, true}, false, " ",
                 "<Color=#AABBCCFF>1</Color>", true}),
    testing_support::CaseName());

}  // namespace
