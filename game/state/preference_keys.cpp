/*
 * Fills in absent settings from kSettingDefaults, testing each key by itself so that a row added
 * to the table also reaches preferences that already hold the others.
 */
#include "game/state/preference_keys.h"

#include "engine/core/preferences.h"

namespace pixeltale::prefs {

void SetPlayPrefs(engine::Preferences& preferences) {
  for (const auto& setting : kSettingDefaults)
    if (!preferences.HasKey(setting.key)) preferences.SetInt(setting.key, setting.value);
}

}  // namespace pixeltale::prefs
