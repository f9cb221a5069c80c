#pragma once

#include <functional>

namespace engine {
class Animator;
class AnimationClip;
}  // namespace engine

namespace pixeltale {

namespace episodes {
struct EpisodeRules;
}

// The beats of an episode's timeline that move its characters; each state's clip asks the
// episode's staging for the tracks of its beat.
enum class Beat {
  Waiting,        // before anything plays: the travellers not yet in the scene
  Resting,        // everyone at rest, breathing (loops)
  Paused,         // at rest at once, for a visit back from a puzzle, an ending or the book
  PausedMore,     // 1_5's second pause layer: what stays until its clear animation has played
  RunThrough,     // on the way to a later episode
  Entering,       // the first-time entrance
  EnteringFromHub,  // the same, stepping out of the hub's backdrop
  Settling,       // the short resting set-up
  SettlingFromHub,
  Cleared,        // what the solved episode picture changed in the scene
  ClearedMore,    // 2_4: what also changes once the next episode has begun
  Leaving,        // the clear animation: the travellers go on
};

// Adds `beat`'s tracks to `clip`, which is `length` seconds long.
using Staging = std::function<void(engine::AnimationClip& clip, Beat beat, float length)>;

// The states behind the episode's triggers, with their clips: timing and the calls into the
// episode controller come from here, the motion from `staging`.
void BuildEpisodeTimelines(engine::Animator& animator, const episodes::EpisodeRules& rules, const Staging& staging);

// Beat lengths, in seconds.
namespace beats {
inline constexpr float kRunThrough = 2.6f;
inline constexpr float kEntering = 4.4f;
inline constexpr float kEnteringFromHub = 4.8f;
inline constexpr float kSettling = 1.0f;
inline constexpr float kSettlingFromHub = 1.8f;
inline constexpr float kCleared = 0.8f;
inline constexpr float kLeaving = 3.4f;
inline constexpr float kResting = 2.4f;
// When the travellers have arrived in an entrance.
inline constexpr float kArrived = 2.6f;
inline constexpr float kArrivedFromHub = 3.0f;
}  // namespace beats

}  // namespace pixeltale
