/*
 * Checks the plan for an award shelf of three groups, for the categories "10", "15" and "20". Each
 * call passes the award list, the number of places per group, the counts cleared now and the
 * counts stored at the last visit. The plan says which awards show, which animate and when, and
 * how far the next one is.
 */
#include "game/menus/award_shelf_plan.h"

#include <gtest/gtest.h>

namespace {

using pixeltale::AwardShelfPlan;
using pixeltale::NormalAward;
using pixeltale::PlanAwardShelf;

std::vector<NormalAward> List(std::initializer_list<std::pair<const char*, int>> entries) {
  std::vector<NormalAward> awards;
  for (auto [category, count] : entries) awards.push_back({category, count, "Art"});
  return awards;
}

// Shown and earned-now per award of a group, as "S" shown, "N" shown and new, "-" hidden.
std::string Marks(const AwardShelfPlan& plan, int group) {
  // Earned-now is tested first, so a new award reads "N" whatever its shown flag says.
  std::string out;
  for (const auto& award : plan.groups[group]) out += award.bEarnedNow ? 'N' : award.bShown ? 'S' : '-';
  return out;
}

TEST(AwardShelfPlanTest, ShowsReachedAwardsAndAnimatesOnlyThoseReachedSinceTheLastVisit) {
  // Thresholds 5, 10, 20: with 7 stored and 11 now, the first was seen, the second is new.
  auto awards = List({{"10", 5}, {"10", 5}, {"10", 10}, {"15", 5}, {"20", 5}});
  AwardShelfPlan plan = PlanAwardShelf(awards, {3, 1, 1}, {11, 0, 0}, {7, 0, 0});
  EXPECT_EQ(Marks(plan, 0), "SN-");
  // The delay counts new awards, not places: this is the second award but the first to animate, so
  // it starts at 1.0.
  EXPECT_FLOAT_EQ(plan.groups[0][1].glowDelay, 1.0f);
  EXPECT_EQ(plan.nextAward[0], 2);
  // Entries hold increments that add up to the thresholds. With 11 cleared, 10 went to the first
  // two awards, leaving 1 of the third's 10.
  EXPECT_EQ(plan.nextProgress[0], "1/10");
  EXPECT_EQ(plan.nextProgress[1], "0/5");

  // The next visit with the counts stored shows both without animation.
  plan = PlanAwardShelf(awards, {3, 1, 1}, {11, 0, 0}, {11, 0, 0});
  EXPECT_EQ(Marks(plan, 0), "SS-");
}

TEST(AwardShelfPlanTest, AwardsEarnedTogetherAnimateOneAfterAnotherAcrossGroups) {
  auto awards = List({{"10", 5}, {"10", 5}, {"15", 5}, {"20", 5}});
  // Counts of 10 and 5 equal the thresholds exactly, which is enough to earn the awards.
  AwardShelfPlan plan = PlanAwardShelf(awards, {2, 1, 1}, {10, 5, 0}, {0, 0, 0});
  EXPECT_EQ(Marks(plan, 0), "NN");
  EXPECT_EQ(Marks(plan, 1), "N");
  EXPECT_FLOAT_EQ(plan.groups[0][0].glowDelay, 1.0f);
  EXPECT_FLOAT_EQ(plan.groups[0][1].glowDelay, 1.2f);
  // The 0.2 step carries on from the previous group instead of starting again at 1.0.
  EXPECT_FLOAT_EQ(plan.groups[1][0].glowDelay, 1.4f);
  EXPECT_EQ(plan.nextAward[0], -1) << "every award of the group reached";
  EXPECT_EQ(plan.nextProgress[0], "");
}

TEST(AwardShelfPlanTest, AShortOrEmptyListLeavesTheAwardsWithoutAnEntryHidden) {
  // A count of 50 would pass any threshold here, so the hidden places are due to missing entries
  // alone.
  AwardShelfPlan plan = PlanAwardShelf(List({{"10", 5}, {"10", 5}}), {3, 2, 1}, {50, 50, 50}, {0, 0, 0});
  EXPECT_EQ(Marks(plan, 0), "NN-");
  EXPECT_EQ(Marks(plan, 1), "--");
  EXPECT_EQ(Marks(plan, 2), "-");
  plan = PlanAwardShelf({}, {3, 2, 1}, {50, 50, 50}, {0, 0, 0});
  EXPECT_EQ(Marks(plan, 0), "---");
  EXPECT_EQ(plan.nextAward[0], -1);
}

}  // namespace
