#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/animation_clip.h"

// Small motions the episode timelines are made of, written as keys on a character built by the
// story art (its root, its "Body" with the pivot at the feet, "Body/Lids" and "Body/Glow").
namespace pixeltale::motions {

using PathKeys = std::vector<engine::Keyframe<engine::Vec3>>;

enum class Gait { Walk, Run, Glide };

// The root held at `at` for the whole clip.
PathKeys StandAt(engine::Vec2 at);
// From `from`, held until `start`, to `to` by `end`, held after.
PathKeys Travel(engine::Vec2 from, engine::Vec2 to, float start, float end);
// A little jump where the path stands at `time` (keys after every key of `path`).
void AddHop(PathKeys& path, float time, float height = 0.45f);

// The body's steps while the root travels between `start` and `end`, upright otherwise.
void Steps(engine::AnimationClip& clip, const std::string& character, float start, float end, Gait gait);
// The body upright on its feet (the beats that do not move it).
void Still(engine::AnimationClip& clip, const std::string& character);
// Breathing (or a flyer's hovering) over a looping clip of `length`.
void Breathe(engine::AnimationClip& clip, const std::string& character, float length, bool bFlies);
void Blink(engine::AnimationClip& clip, const std::string& character, float time);
void Pulse(engine::AnimationClip& clip, const std::string& character, float length);
// Shown growing out of nothing from `time`, or shrinking away and hidden; the root stays
// free for the way the character faces.
void PopIn(engine::AnimationClip& clip, const std::string& character, float time);
void PopOut(engine::AnimationClip& clip, const std::string& character, float time);
void Shown(engine::AnimationClip& clip, const std::string& character, bool bShown);

}  // namespace pixeltale::motions
