#pragma once

#include <string>
#include <vector>

namespace pixeltale {

// One award of the normal puzzles, in the list's award order (all of "10", then "15", "20").
struct NormalAward {
  std::string category;  // "10", "15" or "20"
  int count = 0;         // further clears needed after the category's previous award
  std::string imageName; // suffix of the award's art names
};

// Reads the award list document. Entries keep their positions even when a member is unreadable
// (it takes its default and is logged), because the menus address awards by position; a
// document that is not a JSON array gives an empty list.
std::vector<NormalAward> ParseNormalAwardList(const std::string& jsonText);

// Whether some award threshold of the category (the running sum of its counts) was crossed by
// going from prevClearCount to clearCount clears.
bool ReachesNewNormalAward(const std::vector<NormalAward>& awards, const std::string& category, int prevClearCount,
                           int clearCount);

}  // namespace pixeltale
