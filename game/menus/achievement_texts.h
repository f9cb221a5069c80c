#pragma once

#include <string>

namespace pixeltale {

// An achievement's name and what earns it, in an interface language (English for others).
std::string AchievementName(const std::string& key, int language);
std::string AchievementDescription(const std::string& key, int language);
std::string AchievementsTitle(int language);

}  // namespace pixeltale
