#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/render/animation_clip.h"

namespace engine {

enum class IntCompare { Equal, NotEqual, Greater, Less };

// A way from one state to another, taken once all its conditions hold. Triggers it names are
// used up when it is taken.
class AnimatorTransition {
 public:
  AnimatorTransition& OnTrigger(std::string name);
  AnimatorTransition& WhenBool(std::string name, bool value);
  AnimatorTransition& WhenInteger(std::string name, IntCompare compare, int value);
  // Only once the playing state has run this far (1 = one full length of its clip).
  AnimatorTransition& AfterExitTime(float normalizedTime = 1);

 private:
  friend class Animator;
  struct IntCondition {
    std::string name;
    IntCompare compare;
    int value;
  };

  int from = -1;  // -1: from any state
  int to = 0;
  std::vector<std::string> triggers;
  std::vector<std::pair<std::string, bool>> bools;
  std::vector<IntCondition> integers;
  bool bExitTime = false;
  float exitTime = 1;
};

// A state machine over animation clips, driven by triggers, bools and integers. The first
// state added is where it starts (on its first enabled frame). Each frame, after the updates,
// it advances the playing clip (running its events and applying its tracks), then takes at most
// one transition: from-any transitions first, then the state's own, in the order added; the new
// state starts at once from time 0. Transitions cut over without blending, and from-any ones
// never re-enter the state already playing. Disabling it pauses; parameters keep their values.
class Animator : public Behaviour {
 public:
  float speed = 1;

  // States are named; adding a name again replaces its clip.
  void AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip);
  AnimatorTransition& AddTransition(const std::string& from, const std::string& to);
  AnimatorTransition& AddTransitionFromAny(const std::string& to);

  void SetTrigger(const std::string& name) { triggers.insert(name); }
  void ResetTrigger(const std::string& name) { triggers.erase(name); }
  void SetBool(const std::string& name, bool value) { bools[name] = value; }
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value) { integers[name] = value; }
  int GetInteger(const std::string& name) const;

  // Empty before the first state has started.
  const std::string& CurrentState() const;
  bool IsInState(const std::string& name) const { return current >= 0 && CurrentState() == name; }
  float StateTime() const { return stateTime; }
  // Time in the state over the clip's length: 1 after one length, 2 after two (a clip of no
  // length counts as finished).
  float NormalizedTime() const;

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
  };

  int StateIndex(const std::string& name) const;
  int RequireState(const std::string& name);
  bool Holds(const AnimatorTransition& transition) const;
  const AnimatorTransition* ChooseTransition() const;
  void Enter(int state);
  void Advance(float seconds);

  std::vector<State> states;
  std::deque<AnimatorTransition> transitions;  // a deque keeps handed-out references valid
  std::set<std::string> triggers;
  std::map<std::string, bool> bools;
  std::map<std::string, int> integers;
  int current = -1;
  float stateTime = 0;
  std::vector<Handle<Node>> bound;
};

}  // namespace engine
