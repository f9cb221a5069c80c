/*
 * Builds a clip from tracks and timed events and plays it onto nodes. Each track builder passes a
 * setter to Custom, which wraps it with its keys into a function of node and time, so tracks of
 * different value types share one list. A player calls Bind once, then Sample and FireEvents with
 * times of its own. The clip stores no playing position, so one clip can serve several nodes.
 */
#include "engine/render/animation_clip.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

AnimationClip::AnimationClip(float clipLength, bool loops) : length(std::max(0.0f, clipLength)), bLoop(loops) {}

AnimationClip& AnimationClip::Position(std::string path, std::vector<Keyframe<Vec3>> keys) {
  return Custom<Vec3>(std::move(path), std::move(keys), [](Node& node, const Vec3& v) { node.SetLocalPosition(v); });
}

AnimationClip& AnimationClip::Scale(std::string path, std::vector<Keyframe<Vec3>> keys) {
  return Custom<Vec3>(std::move(path), std::move(keys), [](Node& node, const Vec3& v) { node.SetLocalScale(v); });
}

AnimationClip& AnimationClip::Rotation(std::string path, std::vector<Keyframe<float>> keys) {
  return Custom<float>(std::move(path), std::move(keys), [](Node& node, const float& v) { node.SetLocalRotation(v); });
}

AnimationClip& AnimationClip::Tint(std::string path, std::vector<Keyframe<Color>> keys) {
  return Custom<Color>(std::move(path), std::move(keys), [](Node& node, const Color& v) {
    if (auto* renderer = node.GetComponent<SpriteRenderer>()) renderer->color = v;
  });
}

AnimationClip& AnimationClip::Active(std::string path, std::vector<Keyframe<bool>> keys) {
  return Custom<bool>(std::move(path), std::move(keys), [](Node& node, const bool& v) { node.SetActive(v); });
}

AnimationClip& AnimationClip::Event(float time, EventAction action) {
  // The list stays sorted by time, and upper_bound places a new event behind those of equal time,
  // so they run in the order they were added.
  auto at = std::upper_bound(events.begin(), events.end(), time, [](float t, const TimedEvent& e) { return t < e.time; });
  events.insert(at, {time, std::move(action)});
  return *this;
}

std::vector<Handle<Node>> AnimationClip::Bind(Node& animated) const {
  std::vector<Handle<Node>> targets;
  for (const Track& track : tracks) {
    Node* target = track.path.empty() ? &animated : animated.Find(track.path);
    if (!target) Log::Warning("AnimationClip: no node '", track.path, "' below ", animated.Name());
    // A missing node still takes a slot, because Sample pairs targets with tracks by index.
    targets.emplace_back(target);
  }
  return targets;
}

void AnimationClip::Sample(const std::vector<Handle<Node>>& targets, float time) const {
  // Tracks added after Bind have no target and are left out until the clip is bound again.
  for (size_t i = 0; i < tracks.size() && i < targets.size(); ++i)
    if (Node* target = targets[i].Get()) tracks[i].apply(*target, time);
}

void AnimationClip::FireEvents(Node& animated, float from, float to) const {
  // By index: an event may add to a clip that is still being played.
  for (size_t i = 0; i < events.size(); ++i)
    if (events[i].time > from && events[i].time <= to) {
      // Runs a copy: an action that adds an event to this clip can make the vector reallocate,
      // which would destroy the function while it runs.
      EventAction action = events[i].action;
      action(animated);
    }
}

}  // namespace engine
