#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/guarded_file.h"

namespace engine {

// Key-value settings in one JSON file, rewritten atomically after every change, one key a line.
// A missing file gives an empty store. A damaged one is never a failure and costs as little as
// can be: the file is kept aside, the last good copy is read, and every line of the damaged file
// that still reads is taken over it (see GuardedFile).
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
  const std::string& FilePath() const { return file.Path(); }
  // Saves that could not be written since the store was opened.
  int FailedSaves() const { return file.FailedWrites(); }

 private:
  void Load();
  void Save();
  void Set(const std::string& key, Value value);
  bool Read(const std::string& text, const std::string& source);

  GuardedFile file;
  std::map<std::string, Value> values;
};

}  // namespace engine
