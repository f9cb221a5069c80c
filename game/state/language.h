#pragma once

#include <array>
#include <string>

namespace pixeltale {

// Interface language codes as stored under "Language", with the catalogue's attribute suffixes.
struct LanguageEntry {
  int code;
  const char* suffix;  // "name_<suffix>", "contents_<suffix>"
};

inline constexpr int kEnglish = 10;
inline constexpr int kFrench = 14;
inline constexpr int kGerman = 15;
inline constexpr int kJapanese = 22;
inline constexpr int kKorean = 23;
inline constexpr int kRussian = 30;
inline constexpr int kSpanish = 34;

inline constexpr std::array<LanguageEntry, 7> kLanguages{{
    {kEnglish, "en"},
    {kFrench, "fr"},
    {kGerman, "de"},
    {kJapanese, "ja"},
    {kKorean, "kr"},
    {kRussian, "ru"},
    {kSpanish, "es"},
}};

inline bool IsSupportedLanguage(int code) {
  for (const auto& entry : kLanguages)
    if (entry.code == code) return true;
  return false;
}

}  // namespace pixeltale
