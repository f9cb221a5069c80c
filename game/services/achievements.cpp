#include "game/services/achievements.h"

namespace pixeltale {

namespace {

Achievements guest;
Achievements* installed = &guest;

}  // namespace

void Achievements::UnlockAchievement(const std::string&, Callback) {}

Achievements& Achievements::Current() { return *installed; }

void Achievements::Install(Achievements* service) { installed = service ? service : &guest; }

}  // namespace pixeltale
