#pragma once

#include <string>

#include "game/state/user_data.h"

namespace pixeltale {

// The size category of a normal picture key: "10" for 1000-1999, "15" for 2000-2999, "20" for
// 3000-3999, empty for any other key.
std::string NormalCategoryOfKey(int key);

// Cleared normal puzzles of a category: every solved tile of a cut picture, and every cleared
// single-tile picture.
int NormalClearCount(const UserData& userData, const std::string& category);

}  // namespace pixeltale
