/*
 * Loads the table of terms texts from JSON once and looks texts up by key and language. Instance
 * reads the resource and hands it to Parse, which gives up the whole table at the first entry that
 * fails a check. GetText relies on what Parse has made sure of: each row has one text per
 * language, so a position in languageList is also a position in textList.
 */
#include "game/menus/gdpr_translation_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "game/state/image_info_manager.h"
#include "game/state/language.h"

namespace pixeltale {

const GDPRTranslationData* GDPRTranslationData::Instance() {
  static std::optional<GDPRTranslationData> table;
  static bool bTried = false;
  // A call made before a world exists leaves bTried unset, so a later call can still load the
  // table. After one real attempt the result stays, and a failure is neither retried nor warned
  // about again.
  if (!bTried && engine::World::HasCurrent()) {
    bTried = true;
    std::optional<std::string> text = engine::World::Current().GetServices().resources.ReadText(kResourcePath);
    if (text) table = Parse(*text);
    if (!table) engine::Log::Warning("terms: the translation table ", kResourcePath, " is missing or unreadable");
  }
  return table ? &*table : nullptr;
}

std::optional<GDPRTranslationData> GDPRTranslationData::Parse(const std::string& json) {
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object() || !doc["languageList"].is_array() || !doc["translationDataList"].is_array()) return {};
  GDPRTranslationData table;
  for (const auto& code : doc["languageList"]) {
    if (!code.is_number_integer()) return {};
    table.languageList.push_back(code.get<int>());
  }
  const size_t columns = table.languageList.size();
  for (const auto& row : doc["translationDataList"]) {
    if (!row.is_object() || !row["key"].is_string() || !row["textList"].is_array()) return {};
    TranslationData data{row["key"].get<std::string>(), {}};
    for (const auto& text : row["textList"])
      if (text.is_string()) data.textList.push_back(text.get<std::string>());
    // Entries that are not strings were skipped above, so the texts "a", null, "b" for three
    // languages count as 2 against 3 columns and end here.
    if (data.textList.size() != columns) {
      engine::Log::Warning("terms: row '", data.key, "' has ", data.textList.size(), " texts for ", columns,
                           " languages");
      return {};
    }
    table.translationDataList.push_back(std::move(data));
  }
  // GetText falls back to English last, so a table without that column is refused.
  if (std::find(table.languageList.begin(), table.languageList.end(), kEnglish) == table.languageList.end()) return {};
  return table;
}

std::optional<std::string> GDPRTranslationData::GetText(const std::string& key) const {
  if (!engine::World::HasCurrent()) return GetText(key, kEnglish, kEnglish);
  int device = static_cast<int>(engine::World::Current().GetServices().device.SystemLanguage());
  return GetText(key, ImageInfoManager::Instance().GetLanguage(), device);
}

// With languageList {4, 9, 2}, interface language 9 picks column 1 and so textList[1]; a code that
// is not in the list falls through to the next choice. The first row with the key wins.
std::optional<std::string> GDPRTranslationData::GetText(const std::string& key, int interfaceLanguage,
                                                        int deviceLanguage) const {
  auto column = [this](int code) { return std::find(languageList.begin(), languageList.end(), code); };
  auto chosen = column(interfaceLanguage);
  if (chosen == languageList.end()) chosen = column(deviceLanguage);
  if (chosen == languageList.end()) chosen = column(kEnglish);
  if (chosen == languageList.end()) return {};
  const size_t c = static_cast<size_t>(chosen - languageList.begin());
  for (const TranslationData& row : translationDataList)
    if (row.key == key) return row.textList[c];
  return {};
}

}  // namespace pixeltale
