/*
 * Names the keys under which settings and progress marks are stored, and gives the settings their
 * starting values. SetPlayPrefs writes only the keys listed in kSettingDefaults. The others stay
 * absent until first written, which lets code such as Preprocessing use HasKey to tell a first run
 * from a later one. The text of a key is its stored name, so changing it cuts off the value saved
 * under the old one.
 */
#pragma once

namespace engine {
class Preferences;
}

namespace pixeltale::prefs {

// Settings, with their defaults written by SetPlayPrefs.
inline constexpr const char* kBgm = "BGM";
inline constexpr const char* kSfx = "SFX";
inline constexpr const char* kControlPad = "ControlPad";
inline constexpr const char* kControlPadPos = "ControlPadPos";
inline constexpr const char* kControlPadSpeed = "ControlPadSpeed";
inline constexpr const char* kMagnifying = "Magnifying";
inline constexpr const char* kLifeMode = "LifeMode";
inline constexpr const char* kAutoCheck = "AutoCheck";
inline constexpr const char* kAutoFill = "AutoFill";
inline constexpr const char* kMapColor = "MapColor";

// Written when first needed; absent until then.
inline constexpr const char* kLanguage = "Language";
// Presence is the mark, not the value: acceptance stores 0, so test it with HasKey.
inline constexpr const char* kTermsOfService = "TermsOfService";
// Also tested by presence; it is stored as 0 just before the first intro scene is loaded.
inline constexpr const char* kIntro = "Intro";
inline constexpr const char* kAutoLogin = "AutoLogin";
inline constexpr const char* kNewStory = "NewStory";
inline constexpr const char* kEnding = "Ending";
inline constexpr const char* kEnding2 = "Ending2";
inline constexpr const char* kTutorial = "Tutorial";
inline constexpr const char* kZoomTuto = "ZoomTuto";
inline constexpr const char* kReview = "Review";
// The lower-case start is part of the stored name.
inline constexpr const char* kClearCount10 = "clearCount10";
inline constexpr const char* kClearCount15 = "clearCount15";
inline constexpr const char* kClearCount20 = "clearCount20";
inline constexpr const char* kNormal10CurPage = "Normal10curPage";
inline constexpr const char* kNormal15CurPage = "Normal15curPage";
inline constexpr const char* kNormal20CurPage = "Normal20curPage";

struct SettingDefault {
  const char* key;
  int value;
};

// A setting that must exist from start-up needs a row here; declaring its key above is not enough.
inline constexpr SettingDefault kSettingDefaults[] = {
    {kBgm, 1},       {kSfx, 1},       {kControlPad, 0}, {kControlPadPos, 0}, {kControlPadSpeed, 1},
    {kMagnifying, 0}, {kLifeMode, 1}, {kAutoCheck, 1},  {kAutoFill, 1},      {kMapColor, 1},
};

// Equal to kEnglish in language.h and to be kept so, since GetLanguage returns it when no language
// is stored.
inline constexpr int kDefaultLanguage = 10;

// Writes each setting's default where the key is absent; never overwrites a stored value.
void SetPlayPrefs(engine::Preferences& preferences);

}  // namespace pixeltale::prefs
