#include "game/puzzle/solver/plan_solve_steps.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/puzzle/solver/reference_line_routine.h"
#include "game/puzzle/solver/solve_nonogram.h"

namespace pixeltale {
namespace {

// The planning rules done the slow way, keeping nothing between steps: every line is solved again at
// every step. c is the position along a run: x in a row, y (from the bottom) in a column.
class ScratchPlanner {
 public:
  ScratchPlanner(const BoardClues& lineClues, KnowledgeGrid& board) : clues(lineClues), knowledge(board) {}

  std::vector<SolveStep> Plan() {
    std::vector<SolveStep> steps;
    while (true) {
      std::optional<SolveStep> step = Search(true);
      if (!step) step = Search(false);
      if (!step) return steps;
      steps.push_back(*step);
      for (int c = step->start; c <= step->end; ++c) Put(step->bRow, step->index, c, step->bFill ? KnownFilled : KnownEmpty);
      EmptyIfFinished(step->bRow, step->index);
      for (int c = step->start; c <= step->end; ++c) EmptyIfFinished(!step->bRow, c);
    }
  }

 private:
  int Length(bool bRow) const { return bRow ? knowledge.Width() : knowledge.Height(); }
  std::uint8_t Get(bool bRow, int index, int c) const { return bRow ? knowledge.At(c, index) : knowledge.At(index, c); }
  void Put(bool bRow, int index, int c, std::uint8_t code) {
    bRow ? knowledge.Set(c, index, code) : knowledge.Set(index, c, code);
  }

  // Line order: rows left to right, columns top to bottom.
  std::vector<std::uint8_t> LineCodes(bool bRow, int index) const {
    std::vector<std::uint8_t> codes(Length(bRow));
    for (int p = 0; p < Length(bRow); ++p) codes[p] = Get(bRow, index, bRow ? p : Length(bRow) - 1 - p);
    return codes;
  }

  std::optional<SolveStep> Search(bool bFill) const {
    std::optional<SolveStep> best;
    for (bool bRow : {true, false}) {
      for (int index = 0; index < Length(!bRow); ++index) {
        const std::vector<std::uint8_t> codes = LineCodes(bRow, index);
        std::vector<int> m(codes.size());
        FastLineRoutine(bRow ? clues.rows[index] : clues.cols[index], codes, m);
        for (int c = 0, runStart = -1; c <= Length(bRow); ++c) {
          const int p = bRow ? c : Length(bRow) - 1 - c;
          const bool bInRun = c < Length(bRow) && codes[p] == Undecided && (bFill ? m[p] >= 0 : m[p] == -1);
          if (bInRun && runStart < 0) runStart = c;
          if (bInRun || runStart < 0) continue;
          if (!best || c - runStart > best->end - best->start + 1) best = SolveStep{0.0f, bFill, bRow, index, runStart, c - 1};
          runStart = -1;
        }
      }
    }
    return best;
  }

  void EmptyIfFinished(bool bRow, int index) {
    const std::vector<std::uint8_t> codes = LineCodes(bRow, index);
    std::vector<bool> bFilled(codes.size());
    for (std::size_t p = 0; p < codes.size(); ++p) bFilled[p] = codes[p] == KnownFilled;
    if (ClueBlocks(LineClue(bFilled)) != ClueBlocks(bRow ? clues.rows[index] : clues.cols[index])) return;
    for (int c = 0; c < Length(bRow); ++c) {
      if (Get(bRow, index, c) == Undecided) Put(bRow, index, c, KnownEmpty);
    }
  }

  const BoardClues& clues;
  KnowledgeGrid& knowledge;
};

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

// The planner keeps each line's answer and longest runs from step to step; planning from scratch at every
// step must give the same steps and leave the same knowledge.
TEST(PlanSolveStepsAgreementTest, KeptAnswersPlanLikeSolvingEveryLineAtEveryStep) {
  std::mt19937 random(25);
  for (int trial = 0; trial < 300; ++trial) {
    const int width = std::uniform_int_distribution<int>(1, 25)(random);
    const int height = trial % 2 == 0 ? width : std::uniform_int_distribution<int>(1, 25)(random);
    std::bernoulli_distribution bFilled(std::uniform_real_distribution<double>(0.3, 0.8)(random));
    std::uniform_int_distribution<int> code(kCellEmpty, kCellWrong);
    std::bernoulli_distribution bMarked(std::uniform_real_distribution<double>(0.0, 0.3)(random));

    CellGrid<bool> picture(width, height);
    CellGrid<int> board(width, height, kCellEmpty);
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < height; ++y) {
        picture.Set(x, y, bFilled(random));
        if (bMarked(random)) board.Set(x, y, code(random));
      }
    }

    const BoardClues clues = CluesOf(picture);
    KnowledgeGrid kept = InitialKnowledge(picture, board);
    KnowledgeGrid scratch = kept;
    ASSERT_EQ(PlanSolveSteps(clues, kept), ScratchPlanner(clues, scratch).Plan()) << "trial " << trial;
    ASSERT_EQ(kept, scratch) << "trial " << trial;
  }
}

// Lines past one machine word take the line routine's wider bit sets: on a table of long, thin boards
// the kept answers still plan like solving every line at every step.
TEST(PlanSolveStepsAgreementTest, LongLinesPlanLikeSolvingEveryLineAtEveryStep) {
  struct Shape {
    int width, height;
  } shapes[] = {{70, 3}, {3, 70}, {64, 5}, {130, 3}, {2, 200}, {65, 6}};
  std::mt19937 random(41);
  for (const Shape& shape : shapes) {
    for (double density : {0.5, 0.75}) {
      std::bernoulli_distribution bFilled(density);
      CellGrid<bool> picture(shape.width, shape.height);
      for (int x = 0; x < shape.width; ++x) {
        for (int y = 0; y < shape.height; ++y) picture.Set(x, y, bFilled(random));
      }
      const BoardClues clues = CluesOf(picture);
      KnowledgeGrid kept(shape.width, shape.height, Undecided);
      KnowledgeGrid scratch = kept;
      const std::string what = std::to_string(shape.width) + "x" + std::to_string(shape.height);
      ASSERT_EQ(PlanSolveSteps(clues, kept), ScratchPlanner(clues, scratch).Plan()) << what;
      ASSERT_EQ(kept, scratch) << what;
    }
  }
}

// An imported puzzle may list a clue longer than its line. That line offers nothing, whichever routine
// answers, and the other lines still plan as they would from scratch.
TEST(PlanSolveStepsAgreementTest, ClueTooLongForItsLineOffersNothing) {
  BoardClues clues = CluesOf(Picture({"#####", "#...#", "#.#.#", "#...#", "#####"}));
  clues.rows[2] = {70, 0};
  clues.cols[1] = {2, 2, 2, 0};
  KnowledgeGrid fast(5, 5, Undecided), reference = fast, scratch = fast;
  const std::vector<SolveStep> steps = PlanSolveSteps(clues, fast);
  EXPECT_FALSE(steps.empty());
  EXPECT_EQ(steps, PlanSolveSteps(clues, reference, ReferenceLineRoutine));
  EXPECT_EQ(steps, ScratchPlanner(clues, scratch).Plan());
  EXPECT_EQ(fast, scratch);
}

}  // namespace
}  // namespace pixeltale
