#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// Key-value settings in one JSON file, rewritten atomically after every change. A missing,
// unreadable or corrupt file gives an empty store (with a log line), never a failure.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;

  // Empty path: in memory only.
  explicit Preferences(std::string filePath = "");

  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const { return values.count(key) != 0; }
  void DeleteKey(const std::string& key);
  void DeleteAll();
  std::vector<std::string> Keys() const;
  const std::map<std::string, Value>& All() const { return values; }
  const std::string& FilePath() const { return path; }

 private:
  void Load();
  void Save() const;
  void Set(const std::string& key, Value value);

  std::string path;
  std::map<std::string, Value> values;
};

}  // namespace engine
