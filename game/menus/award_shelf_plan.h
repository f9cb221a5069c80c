#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/state/normal_award_list.h"

namespace pixeltale {

// What the hub's award shelf shows of one award.
struct ShelfAwardState {
  bool bShown = false;
  // Reached since the shelf was last shown: it plays the earn animation.
  bool bEarnedNow = false;
  // When the glow of an earned award starts, after the shelf is built.
  float glowDelay = 0;
};

struct AwardShelfPlan {
  // Per group "10", "15", "20", one state per award child of the group.
  std::array<std::vector<ShelfAwardState>, 3> groups;
  // Per group, the first award not reached yet (-1 when all are) and the clears made towards
  // it over what it takes, "2/5".
  std::array<int, 3> nextAward{-1, -1, -1};
  std::array<std::string, 3> nextProgress;
};

// Lays the award list over the shelf: the list's entries are taken strictly in order, group
// after group, and an award shows once its category's clear count reaches the running sum of
// its group's counts. Awards crossed since the stored counts animate 0.2 s apart, the first
// after 1 s. A list shorter than the shelf leaves the awards without an entry hidden.
AwardShelfPlan PlanAwardShelf(const std::vector<NormalAward>& awards, const std::array<int, 3>& groupSizes,
                              const std::array<int, 3>& clearCounts, const std::array<int, 3>& storedCounts);

inline constexpr float kFirstGlowDelay = 1.0f;
inline constexpr float kGlowStagger = 0.2f;

}  // namespace pixeltale
