#include "game/services/achievements.h"

#include "engine/core/log.h"

namespace pixeltale {

namespace {

Achievements guest;
Achievements* installed = &guest;

}  // namespace

void Achievements::UnlockAchievement(const std::string&, Callback) {}

bool Achievements::ShowAchievements() {
  engine::Log::Message("achievements: no games service on this device, so there is no achievements view");
  return false;
}

Achievements& Achievements::Current() { return *installed; }

void Achievements::Install(Achievements* service) { installed = service ? service : &guest; }

}  // namespace pixeltale
