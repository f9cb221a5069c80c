/*
 * Walks a flat award list to find the award a category is working towards and the one after it.
 */
#include "game/menus/award_panel_plan.h"

namespace pixeltale {

CurrentAward FindCurrentAward(const std::vector<NormalAward>& awards, const std::string& category, int clearCount) {
  CurrentAward current;
  for (size_t i = 0; i < awards.size(); ++i) {
    if (awards[i].category != category) continue;
    // With counts 3 and 5 and 4 clears, 4 < 3 fails, before becomes 3, and 4 < 8 picks the second.
    if (clearCount < current.before + awards[i].count) {
      current.index = static_cast<int>(i);
      current.count = awards[i].count;
      current.threshold = current.before + current.count;
      return current;
    }
    current.before += awards[i].count;
  }
  return current;
}

int NextAwardOfCategory(const std::vector<NormalAward>& awards, int index) {
  const size_t next = static_cast<size_t>(index) + 1;
  if (index < 0 || next >= awards.size() || awards[next].category != awards[static_cast<size_t>(index)].category)
    return -1;
  return static_cast<int>(next);
}

}  // namespace pixeltale
