#include "engine/core/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace engine {

Preferences::Preferences(std::string filePath) : path(std::move(filePath)) { Load(); }

void Preferences::Load() {
  values.clear();
  if (path.empty()) return;
  auto text = ReadWholeFile(path);
  if (!text) return;
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Warning("preferences file ", path, " is corrupt; starting with empty preferences");
    return;
  }
  for (auto& [key, value] : doc.items()) {
    if (value.is_number_integer())
      values[key] = value.get<int>();
    else if (value.is_number_float())
      values[key] = value.get<float>();
    else if (value.is_string())
      values[key] = value.get<std::string>();
    else
      Log::Warning("preferences: ignoring key ", key, " of unexpected type");
  }
}

void Preferences::Save() const {
  if (path.empty()) return;
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values)
    std::visit([&](const auto& v) { doc[key] = v; }, value);
  WriteFileAtomically(path, doc.dump(1));
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  return fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return fallback;
}

void Preferences::Set(const std::string& key, Value value) {
  auto it = values.find(key);
  if (it != values.end() && it->second == value) return;
  values[key] = std::move(value);
  Save();
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void Preferences::DeleteKey(const std::string& key) {
  if (values.erase(key)) Save();
}

void Preferences::DeleteAll() {
  values.clear();
  Save();
}

std::vector<std::string> Preferences::Keys() const {
  std::vector<std::string> out;
  for (const auto& [key, value] : values) out.push_back(key);
  return out;
}

}  // namespace engine
