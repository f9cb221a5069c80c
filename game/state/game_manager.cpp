#include "game/state/game_manager.h"

#include "game/state/preference_keys.h"

namespace pixeltale {

void GameManager::OnSingletonCreate() {
  auto& device = GetWorld().GetServices().device;
  device.SetTargetFrameRate(60);
  device.SetScreenSleepAllowed(false);
  SetPlayPrefs();
}

void GameManager::SetPlayPrefs() { prefs::SetPlayPrefs(GetWorld().GetServices().preferences); }

void GameManager::OnApplicationPause(bool bPaused) { GetWorld().GetServices().device.SetScreenSleepAllowed(bPaused); }

}  // namespace pixeltale
