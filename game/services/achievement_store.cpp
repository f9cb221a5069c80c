/*
 * Keeps the earned achievements as a map from key to date and converts it to and from lines of
 * text. The local file and merged text both pass through Parse, so the same checks apply to each,
 * and the map's sorted order makes equal contents give equal text. Load sets the path that later
 * saves write to; until then changes stay in memory.
 */
#include "game/services/achievement_store.h"

#include <chrono>
#include <cstdio>
#include <sstream>

#include "engine/core/file_io.h"
#include "engine/core/limited_read.h"
#include "engine/core/log.h"
#include "game/services/achievements.h"

namespace pixeltale {

namespace {

constexpr size_t kFileLimit = 64 * 1024;

// Checks the shape, not the calendar. The fixed width with the year first is what lets Parse
// compare dates as plain strings.
bool IsDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

}  // namespace

std::map<std::string, std::string> AchievementStore::Parse(const std::string& text) {
  std::map<std::string, std::string> earned;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string key, date, extra;
    if (!(fields >> key >> date) || (fields >> extra) || !achievement::IsKnown(key) || !IsDate(date)) {
      if (!line.empty()) engine::Log::Warning("achievements: skipped a line that is not a known achievement and a date");
      continue;
    }
    auto [it, added] = earned.emplace(key, date);
    // A repeated key keeps its earliest date: 2026-03-05 followed by 2026-02-10 ends as
    // 2026-02-10, in either order.
    if (!added && date < it->second) it->second = date;
  }
  return earned;
}

std::string AchievementStore::Write(const std::map<std::string, std::string>& earned) {
  std::string text;
  for (const auto& [key, date] : earned) text += key + " " + date + "\n";
  return text;
}

// The added newline keeps a's last line apart from b's first when a does not end in one; the blank
// line it may leave is skipped silently.
std::string AchievementStore::Merge(const std::string& a, const std::string& b) { return Write(Parse(a + "\n" + b)); }

std::string AchievementStore::Today() {
  std::chrono::year_month_day day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                static_cast<unsigned>(day.day()));
  return text;
}

AchievementStore& AchievementStore::Local() {
  static AchievementStore store;
  return store;
}

void AchievementStore::Load(const std::string& folder) {
  path = folder.empty() ? std::string() : folder + "/" + kFileName;
  // Cleared before the early returns, so nothing from a previously loaded folder remains when the
  // new one has no readable file.
  earned.clear();
  if (path.empty() || !engine::FileExists(path)) return;
  engine::LimitedRead read = engine::ReadFileUpTo(path, kFileLimit);
  if (!read.Ok()) {
    engine::Log::Warning("achievements: ", path, " could not be read; starting from none earned");
    return;
  }
  earned = Parse(read.text);
}

bool AchievementStore::Unlock(const std::string& key, const std::string& date) {
  if (!achievement::IsKnown(key)) {
    engine::Log::Warning("achievements: unknown achievement '", key, "'");
    return false;
  }
  // emplace leaves an existing entry alone, so unlocking again neither changes the date nor writes
  // the file.
  if (!earned.emplace(key, date).second) return false;
  Save();
  return true;
}

void AchievementStore::MergeText(const std::string& text) {
  std::string merged = Merge(Text(), text);
  // Both sides come from Write, so equal text means nothing new was learned and the file need not
  // be rewritten.
  if (merged == Text()) return;
  earned = Parse(merged);
  Save();
}

void AchievementStore::Save() const {
  if (path.empty()) return;
  if (!engine::WriteFileAtomically(path, Text())) engine::Log::Error("achievements: ", path, " could not be written");
}

}  // namespace pixeltale
