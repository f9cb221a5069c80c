#include "game/puzzle/solver/position_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pixeltale {
namespace {

// Sets written as strings, '#' for a position in the set; long ones cross word boundaries.
PositionSet SetOf(const std::string& positions) {
  PositionSet set(static_cast<int>(positions.size()));
  for (int c = 0; c < static_cast<int>(positions.size()); ++c) set.Put(c, positions[c] == '#');
  return set;
}

TEST(PositionSetTest, FindsTheFirstLongestRun) {
  struct Case {
    std::string positions;
    int start, length;
  };
  const std::string gap60(60, '.');
  const std::vector<Case> cases = {
      {"....", 0, 0},
      {"#..##.##", 3, 2},                                   // a tie goes to the first
      {"##.###", 3, 3},                                     // a later, longer run wins
      {gap60 + "########" + gap60, 60, 8},                  // across the first word's end
      {gap60 + "###." + gap60 + "#####" + gap60, 124, 5},  // in the second and third words
      {std::string(200, '#'), 0, 200},
  };
  for (const Case& test : cases) {
    const PositionSet::Span span = SetOf(test.positions).FirstLongestRun();
    EXPECT_EQ(span.length, test.length) << test.positions;
    if (test.length > 0) {
      EXPECT_EQ(span.start, test.start) << test.positions;
    }
  }
}

TEST(PositionSetTest, PutTakesPositionsOutAgain) {
  PositionSet set = SetOf(std::string(70, '#'));
  set.Put(63, false);
  EXPECT_EQ(set.FirstLongestRun().start, 0);
  EXPECT_EQ(set.FirstLongestRun().length, 63);
  set.Put(10, false);
  EXPECT_EQ(set.FirstLongestRun().start, 11);
  EXPECT_EQ(set.FirstLongestRun().length, 52);
}

}  // namespace
}  // namespace pixeltale
