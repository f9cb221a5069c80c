/*
 * Keeps typed settings in a sorted map and mirrors them to a JSON file. The constructor loads the
 * file through GuardedFile, which calls Read on the text; text that does not parse as a whole is
 * searched line by line for usable settings. The setters go through Set, which saves at once when
 * a value changes, so the map and the file are meant to move together. With an empty path, loading
 * and saving do nothing and the map alone holds the settings.
 */
#include "engine/core/preferences.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace engine {

namespace {

using Values = std::map<std::string, Preferences::Value>;

// Adds to what is already in the map: a key that is present is overwritten and other keys stay,
// which lets salvaged lines be laid over earlier values.
void TakeMembers(const nlohmann::json& object, Values& into) {
  for (auto& [key, value] : object.items()) {
    if (value.is_number_integer())
      into[key] = value.get<int>();
    else if (value.is_number_float() && !std::isfinite(value.get<float>()))
      // Past the float range it would load as infinity, which the writer stores as null: the
      // setting would be lost at the next save, so it keeps its default from the start.
      Log::Warning("preferences: ignoring key ", key, ", a number beyond the range of a setting");
    else if (value.is_number_float())
      into[key] = value.get<float>();
    else if (value.is_string())
      into[key] = value.get<std::string>();
    else
      Log::Warning("preferences: ignoring key ", key, " of unexpected type");
  }
}

// The file holds one member a line, so every line that still parses on its own is one value
// saved from a file that does not parse as a whole.
int TakeReadableLines(const std::string& text, Values& into) {
  int taken = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    while (!line.empty() && (line.back() == ',' || line.back() == ' ' || line.back() == '\r')) line.pop_back();
    // Skips the lines with just a brace, which hold no member.
    if (line.find(':') == std::string::npos) continue;
    // Braces turn the line into an object of its own: "volume": 5, loses its comma and is parsed
    // as {"volume": 5}. The false argument makes a parse error return a discarded value instead of
    // throwing.
    auto member = nlohmann::json::parse("{" + line + "}", nullptr, false);
    if (member.is_discarded() || member.size() != 1) continue;
    TakeMembers(member, into);
    ++taken;
  }
  return taken;
}

}  // namespace

Preferences::Preferences(std::string filePath) : file(std::move(filePath)) { Load(); }

void Preferences::Load() {
  values.clear();
  if (file.Path().empty()) return;
  // Read reports through its result whether the text was whole; the second callback empties the
  // map so that values from one attempt do not linger.
  file.Load([this](const std::string& text, const std::string& source) { return Read(text, source); },
            [this] { values.clear(); });
}

bool Preferences::Read(const std::string& text, const std::string& source) {
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_discarded() && doc.is_object()) {
    TakeMembers(doc, values);
    return true;
  }
  // Values found here stay in the map even though false is returned.
  int taken = TakeReadableLines(text, values);
  Log::Warning("preferences: ", source, " does not parse; ", taken, " settings read from its intact lines");
  return false;
}

void Preferences::Save() {
  if (file.Path().empty()) return;
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& entry : values)
    std::visit([&](const auto& v) { doc[entry.first] = v; }, entry.second);
  // An indent of 1 puts each member on its own line, the layout TakeReadableLines depends on. Line
  // breaks inside strings are escaped, so a value does not spread over several lines.
  file.Write(doc.dump(1));
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  // The stored type must match; nothing is converted. A key holding the float 2.0 gives the
  // fallback here, and GetFloat and GetString treat other types likewise.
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
  // Setting an equal value costs no file write. Variants compare by type as well, so replacing int
  // 1 with float 1 counts as a change.
  if (it != values.end() && it->second == value) return;
  values[key] = std::move(value);
  Save();
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void Preferences::DeleteKey(const std::string& key) {
  // erase returns 0 for an unknown key, and the file is then left alone.
  if (values.erase(key)) Save();
}

void Preferences::DeleteAll() {
  values.clear();
  Save();
}

// The keys come out in ascending order, as the map keeps them.
std::vector<std::string> Preferences::Keys() const {
  std::vector<std::string> out;
  for (const auto& [key, value] : values) out.push_back(key);
  return out;
}

}  // namespace engine
