/*
 * Plays one clip at a time on the node and switches between clips by conditions. Each late update
 * advances the current clip first and chooses a transition afterwards, so exit times and anything
 * the clip's events set count in the same frame. Transitions and the current state refer to states
 * by index, which holds because states are only appended or given a new clip, never removed or
 * reordered.
 */
#include "engine/render/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"

namespace engine {
namespace {
// A very short looping clip could otherwise spin through thousands of cycles in one frame.
constexpr int kMostCyclesPerFrame = 64;
// CurrentState returns a reference, so the empty name needs storage that outlives the call.
const std::string kNoState;
}  // namespace

AnimatorTransition& AnimatorTransition::OnTrigger(std::string name) {
  triggers.push_back(std::move(name));
  return *this;
}

AnimatorTransition& AnimatorTransition::WhenBool(std::string name, bool value) {
  bools.emplace_back(std::move(name), value);
  return *this;
}

AnimatorTransition& AnimatorTransition::WhenInteger(std::string name, IntCompare compare, int value) {
  integers.push_back({std::move(name), compare, value});
  return *this;
}

AnimatorTransition& AnimatorTransition::AfterExitTime(float normalizedTime) {
  bExitTime = true;
  exitTime = normalizedTime;
  return *this;
}

void Animator::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip) {
  // Every state holds a clip, if only an empty one, so the other methods use it without a null
  // check.
  if (!clip) clip = std::make_shared<AnimationClip>();
  if (int index = StateIndex(name); index >= 0)
    states[static_cast<size_t>(index)].clip = std::move(clip);
  else
    states.push_back({name, std::move(clip)});
}

// Unknown names become states here, in the order from, then to. A transition written before any
// AddState therefore makes its `from` the first state, the one OnStart enters.
AnimatorTransition& Animator::AddTransition(const std::string& from, const std::string& to) {
  AnimatorTransition& transition = transitions.emplace_back();
  transition.from = RequireState(from);
  transition.to = RequireState(to);
  return transition;
}

AnimatorTransition& Animator::AddTransitionFromAny(const std::string& to) {
  AnimatorTransition& transition = transitions.emplace_back();
  transition.to = RequireState(to);
  return transition;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools.find(name);
  return it != bools.end() && it->second;
}

int Animator::GetInteger(const std::string& name) const {
  auto it = integers.find(name);
  return it != integers.end() ? it->second : 0;
}

const std::string& Animator::CurrentState() const {
  return current >= 0 ? states[static_cast<size_t>(current)].name : kNoState;
}

float Animator::NormalizedTime() const {
  if (current < 0) return 0;
  float length = states[static_cast<size_t>(current)].clip->Length();
  // Not wrapped for looping clips: 3 seconds into a 2 second clip gives 1.5, so an exit time of 2
  // waits for two full cycles.
  return length > 0 ? stateTime / length : 1;
}

int Animator::StateIndex(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int Animator::RequireState(const std::string& name) {
  int index = StateIndex(name);
  if (index >= 0) return index;
  // A transition may be written before its target's clip; it plays nothing until given one.
  states.push_back({name, std::make_shared<AnimationClip>()});
  return static_cast<int>(states.size()) - 1;
}

bool Animator::Holds(const AnimatorTransition& t) const {
  // Without this, a from-any transition on a bool that stays true would restart its target every
  // frame.
  if (t.from < 0 && t.to == current) return false;
  if (t.from >= 0 && t.from != current) return false;
  if (t.bExitTime && NormalizedTime() < t.exitTime) return false;
  // Without conditions and exit time a transition would be taken every frame: it never is.
  if (!t.bExitTime && t.triggers.empty() && t.bools.empty() && t.integers.empty()) return false;
  // Triggers are only looked at here. One that matches no chosen transition stays set for later
  // frames, until it is used or reset.
  for (const auto& name : t.triggers)
    if (!triggers.count(name)) return false;
  for (const auto& [name, value] : t.bools)
    if (GetBool(name) != value) return false;
  for (const auto& condition : t.integers) {
    int v = GetInteger(condition.name);
    bool ok = condition.compare == IntCompare::Equal      ? v == condition.value
              : condition.compare == IntCompare::NotEqual ? v != condition.value
              : condition.compare == IntCompare::Greater  ? v > condition.value
                                                          : v < condition.value;
    if (!ok) return false;
  }
  return true;
}

const AnimatorTransition* Animator::ChooseTransition() const {
  for (const auto& t : transitions)
    if (t.from < 0 && Holds(t)) return &t;
  for (const auto& t : transitions)
    if (t.from >= 0 && Holds(t)) return &t;
  return nullptr;
}

void Animator::Enter(int state) {
  current = state;
  stateTime = 0;
  // Holds the clip for the whole call, since an event at time 0 may replace it in the state or add
  // states and move the list.
  std::shared_ptr<const AnimationClip> clip = states[static_cast<size_t>(state)].clip;
  bound = clip->Bind(GetNode());
  // The window (-1, 0] takes in events at exactly 0, which the first Advance, starting after 0,
  // would miss.
  clip->FireEvents(GetNode(), -1, 0);
  clip->Sample(bound, 0);
}

void Animator::Advance(float seconds) {
  // Held here: an event may replace the state's clip while it runs.
  std::shared_ptr<const AnimationClip> clip = states[static_cast<size_t>(current)].clip;
  float from = stateTime, to = stateTime + std::max(0.0f, seconds);
  // Stored before the events run, so an action that reads StateTime sees the new time.
  stateTime = to;
  float length = clip->Length();
  if (!clip->Loops() || length <= 0) {
    // Capping at the length makes events at the very end run once. With length 1, a step from 0.9
    // to 1.1 covers (0.9, 1]; the next one starts at 1.1 and its window is empty. The last pose
    // keeps being applied.
    clip->FireEvents(GetNode(), from, std::min(to, length));
    clip->Sample(bound, std::min(to, length));
    return;
  }
  // Cycle by cycle; a later cycle's window starts below 0 so its events at time 0 run too.
  float firstCycle = std::floor(from / length);
  for (int i = 0; i < kMostCyclesPerFrame; ++i) {
    float cycleStart = (firstCycle + i) * length;
    if (cycleStart > to) break;
    // With length 1, a step from 0.9 to 2.2 gives the windows (0.9, 1], (-0.1, 1] and (-1.1, 0.2],
    // each in its own cycle's time.
    clip->FireEvents(GetNode(), from - cycleStart, std::min(to - cycleStart, length));
  }
  // Taken from the full time, so reaching the cycle limit leaves out events but does not shift the
  // pose: 2.2 in a clip of length 1 samples 0.2.
  clip->Sample(bound, std::fmod(to, length));
}

void Animator::OnStart() {
  if (!states.empty()) Enter(0);
}

void Animator::OnLateUpdate() {
  if (states.empty()) return;
  // OnStart enters nothing when there are no states yet; states added later start here.
  if (current < 0) Enter(0);
  Advance(GetWorld().GetClock().deltaTime * speed);
  if (const AnimatorTransition* t = ChooseTransition()) {
    // Used up before Enter, so a trigger set again by an event at time 0 of the new state is kept
    // for the next frame.
    for (const auto& name : t->triggers) triggers.erase(name);
    Enter(t->to);
  }
}

}  // namespace engine
