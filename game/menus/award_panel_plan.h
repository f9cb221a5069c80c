#pragma once

#include <string>
#include <vector>

#include "game/state/normal_award_list.h"

namespace pixeltale {

// The award of a category that the stage list's award panel works towards.
struct CurrentAward {
  int index = -1;     // in the award list; -1 when every award of the category is reached
  int before = 0;     // clears the category's earlier awards take together
  int count = 0;      // further clears this award takes
  int threshold = 0;  // before + count
};

// The first award of the category whose threshold lies above `clearCount`.
CurrentAward FindCurrentAward(const std::vector<NormalAward>& awards, const std::string& category, int clearCount);
// The category's award after entry `index`, or -1 after its last one.
int NextAwardOfCategory(const std::vector<NormalAward>& awards, int index);

}  // namespace pixeltale
