#pragma once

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
}  // namespace achievement

}  // namespace pixeltale
