#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pixeltale {

// One text of the terms screens in each language of the table.
struct TranslationData {
  std::string key;
  std::vector<std::string> textList;  // in the order of the table's languageList
};

// The translation table of the terms acceptance and of the options' terms caption, read once
// from the shipped content and shared.
class GDPRTranslationData {
 public:
  static constexpr const char* kResourcePath = "terms/GDPRTranslationData.json";

  std::vector<int> languageList;
  std::vector<TranslationData> translationDataList;

  // The shared table; null (with a development warning) when the content is missing or broken.
  static const GDPRTranslationData* Instance();
  // A table from its JSON text; none when it cannot be read or lacks English.
  static std::optional<GDPRTranslationData> Parse(const std::string& json);

  // `key` in the interface language when the table has it, else in the device's, else English.
  std::optional<std::string> GetText(const std::string& key) const;
  std::optional<std::string> GetText(const std::string& key, int interfaceLanguage, int deviceLanguage) const;
};

}  // namespace pixeltale
