#include "game/puzzle/solver/plan_solve_steps.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/puzzle/solver/reference_line_routine.h"
#include "game/puzzle/solver/solve_nonogram.h"

namespace pixeltale {
namespace {

// Pictures are drawn top row first: '#' filled, '.' empty.
CellGrid<bool> Picture(const std::vector<std::string>& rowsTopFirst) {
  const int height = static_cast<int>(rowsTopFirst.size());
  CellGrid<bool> picture(static_cast<int>(rowsTopFirst[0].size()), height);
  for (int r = 0; r < height; ++r) {
    for (int x = 0; x < picture.Width(); ++x) picture.Set(x, height - 1 - r, rowsTopFirst[r][x] == '#');
  }
  return picture;
}

// The player's board holding every picture cell as filled, plus the given crosses and gaps.
CellGrid<int> BoardOf(const CellGrid<bool>& picture) {
  CellGrid<int> board(picture.Width(), picture.Height(), kCellEmpty);
  for (int x = 0; x < picture.Width(); ++x) {
    for (int y = 0; y < picture.Height(); ++y) {
      if (picture.At(x, y)) board.Set(x, y, kCellFilled);
    }
  }
  return board;
}

SolveStep Step(bool bFill, bool bRow, int index, int start, int end) {
  return {0.0f, bFill, bRow, index, start, end};
}

TEST(PlanSolveStepsTest, RowsWinTiesAndLowerIndexFirst) {
  const CellGrid<bool> picture = Picture({"###", "###", "###"});
  const std::vector<SolveStep> steps = SolveNonogram(picture, CellGrid<int>(3, 3, kCellEmpty));
  EXPECT_EQ(steps, (std::vector<SolveStep>{Step(true, true, 0, 0, 2), Step(true, true, 1, 0, 2),
                                           Step(true, true, 2, 0, 2)}));
}

TEST(PlanSolveStepsTest, FirstRunOfALineWinsAndFinishedLineIsEmptiedWithoutAStep) {
  const CellGrid<bool> picture = Picture({"##.##"});
  BoardClues clues = CluesOf(picture);
  KnowledgeGrid knowledge(5, 1, Undecided);

  const std::vector<SolveStep> steps = PlanSolveSteps(clues, knowledge);
  EXPECT_EQ(steps, (std::vector<SolveStep>{Step(true, true, 0, 0, 1), Step(true, true, 0, 3, 4)}));
  EXPECT_EQ(knowledge.At(2, 0), KnownEmpty);
}

// Every cell is known except column 0 and the empty cells x = 2..4 of row 2, all of them empty:
// row 2 offers a cross run of 3, column 0 one of 4.
class CrossStepTest : public testing::Test {
 protected:
  CrossStepTest() : picture(Picture({".####", ".####", ".....", ".####", ".####"})), board(BoardOf(picture)) {
    board.Set(0, 0, kCellCrossed);
    board.Set(1, 2, kCellCrossed);
  }

  CellGrid<bool> picture;
  CellGrid<int> board;
};

TEST_F(CrossStepTest, LongerColumnRunBeatsRowAndCompletedRowsNeedNoSteps) {
  EXPECT_EQ(SolveNonogram(picture, board), (std::vector<SolveStep>{Step(false, false, 0, 1, 4)}));
}

TEST_F(CrossStepTest, AnyFillComesBeforeALongerCross) {
  board.Set(4, 4, kCellEmpty);
  const std::vector<SolveStep> steps = SolveNonogram(picture, board);
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps[0], Step(true, false, 4, 4, 4));
}

TEST(InitialKnowledgeTest, OnlyMarksAgreeingWithThePictureCount) {
  const CellGrid<bool> picture = Picture({"####", "...."});
  CellGrid<int> board(4, 2);
  const int codes[] = {kCellEmpty, kCellFilled, kCellCrossed, kCellWrong};
  for (int x = 0; x < 4; ++x) {
    board.Set(x, 1, codes[x]);
    board.Set(x, 0, codes[x]);
  }
  const KnowledgeGrid knowledge = InitialKnowledge(picture, board);
  const std::uint8_t onFilled[] = {Undecided, KnownFilled, Undecided, Undecided};
  const std::uint8_t onEmpty[] = {Undecided, Undecided, KnownEmpty, Undecided};
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(knowledge.At(x, 1), onFilled[x]) << "code " << codes[x] << " on a picture cell";
    EXPECT_EQ(knowledge.At(x, 0), onEmpty[x]) << "code " << codes[x] << " on an empty pixel";
  }
}

TEST(PlanSolveStepsTest, RejectsCluesThatDoNotFitTheBoard) {
  KnowledgeGrid knowledge(3, 2, Undecided);
  EXPECT_THROW(PlanSolveSteps(CluesOf(CellGrid<bool>(2, 3)), knowledge), std::invalid_argument);
  EXPECT_THROW(SolveNonogram(CellGrid<bool>(3, 3), CellGrid<int>(3, 2)), std::invalid_argument);
}

// Random pictures of any shape and random player boards (wrong marks included): both routines must
// give the same plan, and every step must agree with the picture.
TEST(PlanSolveStepsAgreementTest, BothRoutinesPlanTheSameSoundSteps) {
  std::mt19937 random(7);
  for (int trial = 0; trial < 300; ++trial) {
    const int width = std::uniform_int_distribution<int>(1, 12)(random);
    const int height = std::uniform_int_distribution<int>(1, 12)(random);
    std::bernoulli_distribution bFilled(std::uniform_real_distribution<double>(0.3, 0.8)(random));
    std::uniform_int_distribution<int> code(kCellEmpty, kCellWrong);
    std::bernoulli_distribution bMarked(0.2);

    CellGrid<bool> picture(width, height);
    CellGrid<int> board(width, height, kCellEmpty);
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < height; ++y) {
        picture.Set(x, y, bFilled(random));
        if (bMarked(random)) board.Set(x, y, code(random));
      }
    }

    const std::vector<SolveStep> fast = SolveNonogram(picture, board, FastLineRoutine);
    ASSERT_EQ(fast, SolveNonogram(picture, board, ReferenceLineRoutine)) << "trial " << trial;
    for (const SolveStep& step : fast) {
      for (int c = step.start; c <= step.end; ++c) {
        const bool bPicture = step.bRow ? picture.At(c, step.index) : picture.At(step.index, c);
        ASSERT_EQ(bPicture, step.bFill) << "trial " << trial;
      }
    }
  }
}

}  // namespace
}  // namespace pixeltale
