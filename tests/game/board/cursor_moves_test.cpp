/*
 * Exercises the keyboard cursor on a 10 x 10 board: free steps that wrap at the edges, runs that
 * stay on one axis and stop at the edges, and the repeat delay for a stored speed. Cells count
 * from 0 to 9, and Up increases y.
 */
#include "game/board/cursor_moves.h"

#include <gtest/gtest.h>

namespace {

using pixeltale::Arrow;
using pixeltale::IndexPair;
using pixeltale::MouseDirection;

TEST(CursorMovesTest, TheCursorAloneWrapsRoundTheBoard) {
  struct Case {
    IndexPair from;
    Arrow arrow;
    int cells;
    IndexPair to;
  };
  // Longer steps wrap too: from x = 7, five to the right is 12, which comes round to 2.
  const Case cases[] = {
      {{0, 4}, Arrow::Left, 1, {9, 4}},  {{9, 4}, Arrow::Right, 1, {0, 4}}, {{3, 9}, Arrow::Up, 1, {3, 0}},
      {{3, 0}, Arrow::Down, 1, {3, 9}},  {{2, 2}, Arrow::Right, 5, {7, 2}}, {{7, 2}, Arrow::Right, 5, {2, 2}},
      {{2, 2}, Arrow::Down, 5, {2, 7}},
  };
  for (const Case& c : cases) {
    IndexPair to = pixeltale::WrapStep(c.from, c.arrow, c.cells, 10);
    EXPECT_EQ(to, c.to) << c.from.x << "," << c.from.y << " by " << static_cast<int>(c.arrow) << " x" << c.cells;
  }
}

TEST(CursorMovesTest, ARunGrowsAlongOneAxisAndTurnsBackThroughItsStart) {
  const IndexPair start{3, 5};
  IndexPair cursor = start;
  MouseDirection direction = MouseDirection::None;
  // Feeds each result into the next press while `start` stays fixed, as the run is measured from
  // there.
  auto press = [&](Arrow arrow, int cells = 1) {
    auto step = pixeltale::ExtendRun(start, cursor, direction, arrow, cells, 10);
    cursor = step.cursor;
    direction = step.direction;
  };
  press(Arrow::Right);
  press(Arrow::Right);
  EXPECT_EQ(cursor, (IndexPair{5, 5}));
  EXPECT_EQ(direction, MouseDirection::Right);
  press(Arrow::Up);
  EXPECT_EQ(cursor, (IndexPair{5, 5})) << "an arrow across the run does nothing";
  press(Arrow::Left);
  press(Arrow::Left);
  EXPECT_EQ(cursor, start);
  EXPECT_EQ(direction, MouseDirection::None);
  press(Arrow::Left);
  EXPECT_EQ(direction, MouseDirection::Left);
  // The cursor is at x = 2, so five more would be -3; it is held at 0 instead of wrapping.
  press(Arrow::Left, 5);
  EXPECT_EQ(cursor, (IndexPair{0, 5})) << "a run stops at the edge";
  press(Arrow::Right, 5);
  press(Arrow::Right, 5);
  // Three presses make 15 cells, more than the board is wide, so the run passes its start, flips
  // direction and ends at 9.
  press(Arrow::Right, 5);
  EXPECT_EQ(cursor, (IndexPair{9, 5}));
  EXPECT_EQ(direction, MouseDirection::Right);
}

// Only 0, 1 and 2 are stored speeds; values on either side of them get the delay of speed 1.
TEST(CursorMovesTest, RepeatDelayPerStoredSpeedWithNormalForAnythingElse) {
  const std::pair<int, float> cases[] = {{0, 0.4f}, {1, 0.3f}, {2, 0.2f}, {-1, 0.3f}, {3, 0.3f}, {99, 0.3f}};
  for (auto [speed, delay] : cases) EXPECT_FLOAT_EQ(pixeltale::RepeatDelay(speed), delay) << speed;
}

}  // namespace
