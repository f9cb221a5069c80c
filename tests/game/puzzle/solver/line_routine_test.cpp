/*
 * Runs a reference line solver and a fast one through the same fixed cases and then compares them
 * on random lines. A routine takes a clue and what is known of the line, writes one number per
 * cell into m and returns how many cells are filled in every fitting arrangement. In m, 0 and up
 * is the index of the block on the cell, -1 means empty in every arrangement and -2 means
 * undetermined.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "game/puzzle/solver/fast_line_routine.h"
#include "game/puzzle/solver/reference_line_routine.h"

namespace pixeltale {
namespace {

struct LineAnswer {
  std::vector<int> m;
  int alwaysFilled = 0;
};

LineAnswer Solve(LineRoutine routine, const Clue& clue, const std::vector<std::uint8_t>& line) {
  // 99 is none of the values expected in the fixed cases, so a cell that a routine fails to write
  // shows up there.
  LineAnswer answer{std::vector<int>(line.size(), 99), 0};
  answer.alwaysFilled = routine(clue, line, answer.m);
  return answer;
}

std::vector<std::uint8_t> Unknown(int length) { return std::vector<std::uint8_t>(length, Undecided); }

class LineRoutineTest : public testing::TestWithParam<LineRoutine> {};

TEST_P(LineRoutineTest, LongBlockOverlapsInTheMiddle) {
  const LineAnswer answer = Solve(GetParam(), {8, 0}, Unknown(10));
  // A block of 8 can start at 0, 1 or 2, and only cells 2 to 7 are covered each time, which makes
  // 6.
  EXPECT_EQ(answer.m, (std::vector<int>{-2, -2, 0, 0, 0, 0, 0, 0, -2, -2}));
  EXPECT_EQ(answer.alwaysFilled, 6);
}

TEST_P(LineRoutineTest, KnownEmptyEndShiftsTheOverlap) {
  std::vector<std::uint8_t> line = Unknown(10);
  line[9] = KnownEmpty;
  const LineAnswer answer = Solve(GetParam(), {8, 0}, line);
  // With cell 9 empty, only the starts 0 and 1 remain. They share cells 1 to 7, and cells 0 and 8
  // stay open.
  EXPECT_EQ(answer.m, (std::vector<int>{-2, 0, 0, 0, 0, 0, 0, 0, -2, -1}));
  EXPECT_EQ(answer.alwaysFilled, 7);
}

TEST_P(LineRoutineTest, EmptyClueEmptiesTheLine) {
  const LineAnswer answer = Solve(GetParam(), {0, 0}, Unknown(5));
  EXPECT_EQ(answer.m, std::vector<int>(5, -1));
  EXPECT_EQ(answer.alwaysFilled, 0);
}

TEST_P(LineRoutineTest, BlockIndexComesFromTheLastConsistentArrangement) {
  // Clue 1 1 on five cells with the middle one filled: blocks at (0, 2) and (2, 4) fit; the middle
  // cell belongs to block 1 in the first and to block 0 in the last.
  std::vector<std::uint8_t> line = Unknown(5);
  line[2] = KnownFilled;
  const LineAnswer answer = Solve(GetParam(), {1, 1, 0}, line);
  // Cells 1 and 3 are empty in both arrangements and cells 0 and 4 in only one. Cell 2 is filled
  // in both, so it gets an index, and the last arrangement decides that it is 0.
  EXPECT_EQ(answer.m, (std::vector<int>{-2, -1, 0, -1, -2}));
  EXPECT_EQ(answer.alwaysFilled, 1);
}

TEST_P(LineRoutineTest, NoFittingArrangementLeavesEveryPositionUndetermined) {
  std::vector<std::uint8_t> contradicted = Unknown(4);
  contradicted[1] = KnownFilled;
  contradicted[2] = KnownEmpty;
  // Both placements of a 3 in four cells cover cell 2, which is known to be empty. The blocks 2
  // and 2 need 2 + 1 + 2 = 5 cells, and an empty clue can't hold the filled cell 1.
  const std::vector<std::pair<Clue, std::vector<std::uint8_t>>> cases = {
      {{3, 0}, contradicted},
      {{2, 2, 0}, Unknown(4)},  // longer than the line
      {{0, 0}, contradicted},
  };
  for (const auto& [clue, line] : cases) {
    // Only m is compared here; the returned count isn't pinned for a line that nothing fits.
    EXPECT_EQ(Solve(GetParam(), clue, line).m, std::vector<int>(4, -2));
  }
}

// The test names go by position, so the reference routine must stay first in the list.
INSTANTIATE_TEST_SUITE_P(BothRoutines, LineRoutineTest, testing::Values(ReferenceLineRoutine, FastLineRoutine),
                         [](const testing::TestParamInfo<LineRoutine>& param) { return param.index == 0 ? "Reference" : "Fast"; });

// Knowledge is derived from a random solution line, so it is always true, as in play.
TEST(LineRoutineAgreementTest, FastMatchesReferenceOnRandomLines) {
  // The fixed seed lets a trial number from a failure message be reproduced with the same standard
  // library.
  std::mt19937 random(20240611);
  for (int trial = 0; trial < 20000; ++trial) {
    const int length = std::uniform_int_distribution<int>(1, 16)(random);
    const double density = std::uniform_real_distribution<double>(0.2, 0.9)(random);
    const double known = std::uniform_real_distribution<double>(0.0, 0.8)(random);
    std::bernoulli_distribution bFilled(density);
    std::bernoulli_distribution bKnown(known);

    std::vector<bool> solution(length);
    std::vector<std::uint8_t> line(length, Undecided);
    for (int p = 0; p < length; ++p) {
      solution[p] = bFilled(random);
      if (bKnown(random)) line[p] = solution[p] ? KnownFilled : KnownEmpty;
    }
    const Clue clue = LineClue(solution);

    const LineAnswer reference = Solve(ReferenceLineRoutine, clue, line);
    const LineAnswer fast = Solve(FastLineRoutine, clue, line);
    ASSERT_EQ(fast.m, reference.m) << "trial " << trial;
    ASSERT_EQ(fast.alwaysFilled, reference.alwaysFilled) << "trial " << trial;
  }
}

// Knowledge is derived from the solution line, so it is always true, as in play.
std::vector<std::uint8_t> SomeKnowledgeOf(const std::vector<bool>& solution, std::mt19937& random) {
  std::bernoulli_distribution bKnown(std::uniform_real_distribution<double>(0.0, 0.8)(random));
  std::vector<std::uint8_t> line(solution.size(), Undecided);
  for (std::size_t p = 0; p < solution.size(); ++p) {
    if (bKnown(random)) line[p] = solution[p] ? KnownFilled : KnownEmpty;
  }
  return line;
}

// Lines of 64 cells and more no longer fit one machine word. The solutions have either at most two
// blocks or at most three spare cells, which keeps the reference's arrangement count small.
TEST(LineRoutineAgreementTest, FastMatchesReferenceOnLinesLongerThanAWord) {
  std::mt19937 random(64);
  std::uniform_int_distribution<int> blockLength(1, 40);
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<bool> solution;
    // Even trials place two blocks that may overlap or touch and so merge into one. Odd trials
    // pack the line tightly, with single gaps between the blocks.
    if (trial % 2 == 0) {
      solution.assign(std::uniform_int_distribution<int>(60, 140)(random), false);
      for (int block = 0; block < 2; ++block) {
        const int start = std::uniform_int_distribution<int>(0, static_cast<int>(solution.size()) - 1)(random);
        const int end = std::min(start + blockLength(random), static_cast<int>(solution.size()));
        std::fill(solution.begin() + start, solution.begin() + end, true);
      }
    } else {
      const int length = std::uniform_int_distribution<int>(60, 140)(random);
      while (static_cast<int>(solution.size()) < length) {
        solution.insert(solution.end(), std::uniform_int_distribution<int>(2, 8)(random), true);
        solution.push_back(false);
      }
      // The loop ends each block with a gap. The last one has to go, or it would be a spare cell
      // beyond the three allowed below.
      solution.pop_back();
      for (int spare = std::uniform_int_distribution<int>(0, 3)(random); spare > 0; --spare) {
        // A spare cell may land inside a block and split it. The upper bound includes size(), so
        // it may also go at the very end.
        solution.insert(solution.begin() + std::uniform_int_distribution<int>(0, static_cast<int>(solution.size()))(random), false);
      }
    }
    const std::vector<std::uint8_t> line = SomeKnowledgeOf(solution, random);
    const Clue clue = LineClue(solution);

    const LineAnswer reference = Solve(ReferenceLineRoutine, clue, line);
    const LineAnswer fast = Solve(FastLineRoutine, clue, line);
    ASSERT_EQ(fast.m, reference.m) << "trial " << trial << ", " << solution.size() << " cells";
    ASSERT_EQ(fast.alwaysFilled, reference.alwaysFilled) << "trial " << trial;
  }
}

}  // namespace
}  // namespace pixeltale
