/*
 * Holds the current achievements service and builds the table of known keys. A built-in guest
 * object serves until another is installed, so callers of Current can use the result without a
 * null test.
 */
#include "game/services/achievements.h"

#include <algorithm>

#include "engine/core/log.h"

namespace pixeltale {

namespace {

Achievements guest;
Achievements* installed = &guest;

}  // namespace

void Achievements::UnlockAchievement(const std::string&, Callback) {}

bool Achievements::ShowAchievements() {
  engine::Log::Message("achievements: no games service on this device, so there is no achievements view");
  return false;
}

Achievements& Achievements::Current() { return *installed; }

void Achievements::Install(Achievements* service) { installed = service ? service : &guest; }

namespace achievement {

namespace {

std::string Chapter(int episode, int chapter) {
  return "achievement_ep" + std::to_string(episode) + "_chapter_" + std::to_string(chapter) + "_complete";
}

}  // namespace

// Story indices run on across episodes: 6 gives episode 1 chapter 7, and 7 gives episode 2 chapter
// 1.
std::string Story(int index) {
  if (index < 0 || index >= kEpisode1Chapters + kEpisode2Chapters) return {};
  return index < kEpisode1Chapters ? Chapter(1, index + 1) : Chapter(2, index - kEpisode1Chapters + 1);
}

const std::array<std::string, 6 + kEpisode1Chapters + kEpisode2Chapters> kAll = [] {
  std::array<std::string, 6 + kEpisode1Chapters + kEpisode2Chapters> keys{
      k10x10Start, k15x15Start, k20x20Start, k10x10Complete, k15x15Complete, k20x20Complete};
  // The chapters continue after the six size keys, filling 6 + 7 + 6 = 19 slots exactly. Another
  // size key means raising this start and the array size here and in the header.
  size_t next = 6;
  for (int c = 1; c <= kEpisode1Chapters; ++c) keys[next++] = Chapter(1, c);
  for (int c = 1; c <= kEpisode2Chapters; ++c) keys[next++] = Chapter(2, c);
  return keys;
}();

bool IsKnown(const std::string& key) { return std::find(kAll.begin(), kAll.end(), key) != kAll.end(); }

}  // namespace achievement

}  // namespace pixeltale
