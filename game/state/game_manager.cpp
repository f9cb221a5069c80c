#include "game/state/game_manager.h"

#include "game/state/preference_keys.h"

namespace pixeltale {

void GameManager::OnSingletonCreate() {
  auto& device = GetWorld().GetServices().device;
  device.SetTargetFrameRate(60);
  // For the rest of the run: while the game is away (a hidden page, another app) the platform lets
  // the screen sleep and holds it awake again on return.
  device.SetScreenSleepAllowed(false);
  SetPlayPrefs();
}

void GameManager::SetPlayPrefs() { prefs::SetPlayPrefs(GetWorld().GetServices().preferences); }

}  // namespace pixeltale
