/*
 * Exercises MergeUserData, which changes its first record in place and takes the second as the
 * cloud side. The tests build records from the fixtures, differ them in a few fields and compare
 * the result with an expected record. Progress is one-directional here: hints take the maximum,
 * solved flags join, and animation flags drop once either side has played them.
 */
#include <gtest/gtest.h>

#include "game/state/user_data_merge.h"
#include "tests/game/state/user_data_fixture.h"

namespace {

using pixeltale::UserData;
using userdata_testing::FixtureDefault;

TEST(UserDataMergeTest, LargerHintCountWins) {
  struct Case {
    int local, cloud, merged;
  };
  for (Case c : {Case{3, 5, 5}, Case{3, 1, 3}, Case{0, 0, 0}}) {
    UserData local = FixtureDefault(), cloud = FixtureDefault();
    local.hint = c.local;
    cloud.hint = c.cloud;
    MergeUserData(local, cloud);
    EXPECT_EQ(local.hint, c.merged) << c.local << " + " << c.cloud;
  }
}

TEST(UserDataMergeTest, ProgressFromEitherSideSurvives) {
  UserData local = FixtureDefault(), cloud = FixtureDefault();
  local.FindMapData(2001)->completeDivision[0] = true;
  cloud.FindMapData(2001)->completeDivision[1] = true;
  cloud.FindMapData(1002)->bClear = true;
  local.FindMapData(1001)->bClear = true;
  cloud.bEnding2 = true;
  local.bEnding = true;
  // Animation flags say "still to play": a false on either side means it was played.
  local.chapterEntranceAnimList[0] = false;
  cloud.chapterEntranceAnimList[1] = false;
  cloud.chapterClearAnimList[12] = false;

  // Copied before the merge, so only what the cloud adds is set below. Comparing whole records
  // then also catches a change to a field nobody meant to touch.
  UserData expected = local;
  expected.FindMapData(2001)->completeDivision = {true, true};
  expected.FindMapData(1002)->bClear = true;
  expected.bEnding2 = true;
  expected.chapterEntranceAnimList[1] = false;
  expected.chapterClearAnimList[12] = false;

  MergeUserData(local, cloud);
  EXPECT_EQ(local, expected);
}

TEST(UserDataMergeTest, NothingSolvedIsEverLost) {
  UserData local = userdata_testing::FixtureProgress();
  UserData expected = local;
  // A default record brings only the first story picture's given tiles.
  expected.FindMapData(10001)->completeDivision.assign(25, true);
  MergeUserData(local, FixtureDefault());
  EXPECT_EQ(local, expected);
}

}  // namespace
