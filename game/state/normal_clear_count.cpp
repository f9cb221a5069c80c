/*
 * Sorts picture keys into size categories and counts the solved puzzles of one category in the
 * user's progress.
 */
#include "game/state/normal_clear_count.h"

#include <algorithm>

namespace pixeltale {

std::string NormalCategoryOfKey(int key) {
  if (key >= 1000 && key <= 1999) return "10";
  if (key >= 2000 && key <= 2999) return "15";
  if (key >= 3000 && key <= 3999) return "20";
  return {};
}

int NormalClearCount(const UserData& userData, const std::string& category) {
  // Keys outside the normal ranges also have an empty category, so without this return they would
  // be counted.
  if (category.empty()) return 0;
  int count = 0;
  for (const auto& [key, progress] : userData.mapData) {
    if (NormalCategoryOfKey(key) != category) continue;
    // bClear matters only when there are no tile entries: 3 solved tiles of 4 add 3, whatever
    // bClear says.
    if (progress.completeDivision.empty())
      count += progress.bClear ? 1 : 0;
    else
      count += static_cast<int>(std::count(progress.completeDivision.begin(), progress.completeDivision.end(), true));
  }
  return count;
}

}  // namespace pixeltale
