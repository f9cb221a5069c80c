/*
 * Checks that filling in the default settings adds the missing ones and leaves a stored value
 * alone.
 */
#include <gtest/gtest.h>

#include "engine/core/preferences.h"
#include "game/state/preference_keys.h"

namespace {

TEST(PreferenceKeysTest, SetPlayPrefsAddsOnlyMissingSettings) {
  engine::Preferences prefs;
  prefs.SetInt("LifeMode", 0);
  pixeltale::prefs::SetPlayPrefs(prefs);
  EXPECT_EQ(prefs.GetInt("LifeMode", -1), 0);
  for (const auto& setting : pixeltale::prefs::kSettingDefaults) {
    if (std::string(setting.key) == "LifeMode") continue;
    EXPECT_EQ(prefs.GetInt(setting.key, -1), setting.value) << setting.key;
  }
  // LifeMode is one of the ten, so a default added or removed shows up here.
  EXPECT_EQ(prefs.Keys().size(), 10u);
  EXPECT_FALSE(prefs.HasKey("Language")) << "the language is settled by the catalogue, not here";
}

}  // namespace
