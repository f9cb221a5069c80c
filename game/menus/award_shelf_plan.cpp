/*
 * Turns clear counts into a plan for three award groups: which awards show, which glow and when,
 * and the progress towards the next. One index runs through the list across all groups, while the
 * threshold restarts in each.
 */
#include "game/menus/award_shelf_plan.h"

#include <algorithm>

#include "engine/core/log.h"

namespace pixeltale {

AwardShelfPlan PlanAwardShelf(const std::vector<NormalAward>& awards, const std::array<int, 3>& groupSizes,
                              const std::array<int, 3>& clearCounts, const std::array<int, 3>& storedCounts) {
  AwardShelfPlan plan;
  float delay = 0;
  size_t entry = 0;
  for (size_t group = 0; group < plan.groups.size(); ++group) {
    int threshold = 0;
    plan.groups[group].resize(static_cast<size_t>(std::max(groupSizes[group], 0)));
    for (size_t i = 0; i < plan.groups[group].size(); ++i) {
      ShelfAwardState& award = plan.groups[group][i];
      if (entry >= awards.size()) break;
      const int count = awards[entry++].count;
      threshold += count;
      if (clearCounts[group] < threshold) {
        if (plan.nextAward[group] < 0) {
          plan.nextAward[group] = static_cast<int>(i);
          // With counts 3 and 5 and 5 clears, the second award's threshold is 8, giving 5 - 3 over
          // 5, "2/5".
          plan.nextProgress[group] =
              std::to_string(clearCounts[group] - (threshold - count)) + "/" + std::to_string(count);
        }
        continue;
      }
      award.bShown = true;
      // Already reached at the stored count, so it shows without a glow.
      if (storedCounts[group] >= threshold) continue;
      award.bEarnedNow = true;
      award.glowDelay = delay + kFirstGlowDelay;
      // Carries on across groups, so glows start at 1.0, 1.2, 1.4 and so on.
      delay += kGlowStagger;
    }
  }
  size_t shelfSize = 0;
  for (int size : groupSizes) shelfSize += static_cast<size_t>(std::max(size, 0));
  if (awards.size() < shelfSize)
    engine::Log::Warning("award shelf: the award list has ", awards.size(), " entries for ", shelfSize,
                         " awards; the rest stay hidden");
  return plan;
}

}  // namespace pixeltale
