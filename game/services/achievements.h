#pragma once

#include <array>
#include <functional>
#include <string>

namespace pixeltale {

// The games service's achievements as the game reports them. Until a service is installed the
// player counts as a guest who never signed in: reports go nowhere, no callback is answered and
// there is no achievements view to show.
class Achievements {
 public:
  using Callback = std::function<void(bool bSuccess)>;

  virtual ~Achievements() = default;

  // Reports the achievement named by its configuration key as fully reached.
  virtual void UnlockAchievement(const std::string& achieveId, Callback callback);
  // Opens the service's own achievements view; false when there is none to open.
  virtual bool ShowAchievements();
  // Whether the view opens for a player who has not signed in.
  virtual bool IsShownToGuests() const { return false; }

  static Achievements& Current();
  // nullptr goes back to the guest behaviour. The service must outlive its installation.
  static void Install(Achievements* service);
};

// Configuration keys of the achievements; the games service maps each to its identifier.
namespace achievement {
inline constexpr const char* k10x10Start = "achievement_10x10_start";
inline constexpr const char* k15x15Start = "achievement_15x15_start";
inline constexpr const char* k20x20Start = "achievement_20x20_start";
// Every stage of the size solved.
inline constexpr const char* k10x10Complete = "achievement_10x10_complete";
inline constexpr const char* k15x15Complete = "achievement_15x15_complete";
inline constexpr const char* k20x20Complete = "achievement_20x20_complete";

// Every key, in the order the achievements are shown: the sizes' first and complete, then the
// story's chapters ("achievement_ep1_chapter_1_complete" ...), seven in episode 1 and six in 2.
inline constexpr int kEpisode1Chapters = 7;
inline constexpr int kEpisode2Chapters = 6;
extern const std::array<std::string, 6 + kEpisode1Chapters + kEpisode2Chapters> kAll;
bool IsKnown(const std::string& key);
// The achievement of the story's episode `index` (0 .. 12, in story order); empty outside.
std::string Story(int index);
}  // namespace achievement

}  // namespace pixeltale
