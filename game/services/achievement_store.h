#pragma once

#include <map>
#include <string>

namespace pixeltale {

// The achievements the player has earned, each with the UTC date it was first earned
// ("2026-12-23"). Kept as lines of "key date" in the data folder and, once signed in, merged
// with the cloud's copy: an achievement earned on either side stays earned, at its earliest date.
class AchievementStore {
 public:
  static constexpr const char* kFileName = "Achievements.txt";

  // Lines that are not "key date" with a known key are skipped with a log line.
  static std::map<std::string, std::string> Parse(const std::string& text);
  static std::string Write(const std::map<std::string, std::string>& earned);
  // Both texts' achievements, each at its earlier date.
  static std::string Merge(const std::string& a, const std::string& b);
  static std::string Today();

  // The store of the data folder (empty: the running world's).
  static AchievementStore& Local();
  void Load(const std::string& folder);
  // True when the key was not earned yet; the store is saved at once.
  bool Unlock(const std::string& key, const std::string& date);
  void MergeText(const std::string& text);
  std::string Text() const { return Write(earned); }
  const std::map<std::string, std::string>& Earned() const { return earned; }

 private:
  void Save() const;

  std::string path;
  std::map<std::string, std::string> earned;
};

}  // namespace pixeltale
