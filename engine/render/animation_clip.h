#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Node;

// One key of a track. `ease` shapes the way from this key to the next.
template <typename T>
struct Keyframe {
  float time = 0;
  T value{};
  Ease ease = Ease::Linear;
};

// A timeline written in code: keyed tracks over nodes below the animated node (named by a path
// such as "Body/Arm"; empty for the node itself) and callbacks at given times. Tracks hold the
// first key's value before it and the last key's value after it; bool tracks step.
class AnimationClip {
 public:
  using EventAction = std::function<void(Node& animatedNode)>;

  explicit AnimationClip(float length = 0, bool bLoop = false);

  float Length() const { return length; }
  bool Loops() const { return bLoop; }

  AnimationClip& Position(std::string path, std::vector<Keyframe<Vec3>> keys);
  AnimationClip& Scale(std::string path, std::vector<Keyframe<Vec3>> keys);
  AnimationClip& Rotation(std::string path, std::vector<Keyframe<float>> keys);
  // The colour of the sprite renderer on the node.
  AnimationClip& Tint(std::string path, std::vector<Keyframe<Color>> keys);
  AnimationClip& Active(std::string path, std::vector<Keyframe<bool>> keys);
  // Any other value: `apply` receives the node and the value at the sampled time.
  template <typename T>
  AnimationClip& Custom(std::string path, std::vector<Keyframe<T>> keys, std::function<void(Node&, const T&)> apply) {
    tracks.push_back({std::move(path), [keys = std::move(keys), apply = std::move(apply)](Node& node, float time) {
                        if (!keys.empty()) apply(node, ValueAt(keys, time));
                      }});
    return *this;
  }
  AnimationClip& Event(float time, EventAction action);

  // The node each track drives, found once per playing; a missing one is logged and skipped.
  std::vector<Handle<Node>> Bind(Node& animated) const;
  // Puts every track's value at `time` onto its bound node.
  void Sample(const std::vector<Handle<Node>>& targets, float time) const;
  // Runs the events whose time lies in (from, to]; an event at 0 runs when `from` is negative.
  void FireEvents(Node& animated, float from, float to) const;

 private:
  struct Track {
    std::string path;
    std::function<void(Node&, float)> apply;
  };
  struct TimedEvent {
    float time;
    EventAction action;
  };

  template <typename T>
  static T ValueAt(const std::vector<Keyframe<T>>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
      if (time >= keys[i].time) continue;
      const Keyframe<T>& a = keys[i - 1];
      const Keyframe<T>& b = keys[i];
      if constexpr (std::is_same_v<T, bool>) {
        return a.value;
      } else {
        float t = b.time > a.time ? (time - a.time) / (b.time - a.time) : 1;
        return Lerp(a.value, b.value, EaseValue(a.ease, t));
      }
    }
    return keys.back().value;
  }

  float length;
  bool bLoop;
  std::vector<Track> tracks;
  std::vector<TimedEvent> events;
};

}  // namespace engine
