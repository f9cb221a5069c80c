/*
 * Writes the keyframes of recurring character movements. StandAt, Travel and AddHop work on
 * position keys that the caller attaches, while the other helpers write straight into a clip,
 * mostly on the character's "Body" node and its overlays. Because the body is a child, its steps
 * and breathing add to the travel of the character's own node. Steps, Still and Breathe write the
 * same body curves, so they are alternatives for one character in a clip.
 */
#include "scenes/story/chapter_motions.h"

#include <algorithm>

namespace pixeltale::motions {

namespace {

using engine::Ease;
using engine::Vec2;
using engine::Vec3;

Vec3 At(Vec2 p) { return {p.x, p.y, 0}; }

struct Stride {
  // A step is one rise and one fall, so keys come every half of this.
  float seconds;  // one step
  float lift;
  float tilt;
};

Stride StrideOf(Gait gait) {
  switch (gait) {
    case Gait::Run: return {0.16f, 0.16f, 7};
    case Gait::Glide: return {0.4f, 0.12f, 3};
    case Gait::Walk: break;
  }
  return {0.26f, 0.09f, 4};
}

}  // namespace

PathKeys StandAt(Vec2 at) { return {{0, At(at)}}; }

// Holds `from` until `start`, then moves. The keys are in time order only if 0 <= start <= end.
PathKeys Travel(Vec2 from, Vec2 to, float start, float end) {
  return {{0, At(from)}, {start, At(from)}, {end, At(to)}};
}

// The path must not be empty, as the hop starts from its last key. A time before that key is moved
// up to it: with the last key at 2.0, a hop asked for at 1.5 rises until 2.18 and lands at 2.36.
void AddHop(PathKeys& path, float time, float height) {
  const Vec3 ground = path.back().value;
  const float after = std::max(time, path.back().time);
  path.push_back({after, ground, Ease::OutQuad});
  path.push_back({after + 0.18f, ground + Vec3{0, height, 0}, Ease::InQuad});
  path.push_back({after + 0.36f, ground});
}

void Steps(engine::AnimationClip& clip, const std::string& character, float start, float end, Gait gait) {
  const Stride stride = StrideOf(gait);
  PathKeys lift{{0, {0, 0, 0}}, {start, {0, 0, 0}}};
  std::vector<engine::Keyframe<float>> tilt{{0, 0}, {start, 0}};
  int step = 0;
  // Walking from 1.0, the keys fall at 1.13 (up, tilt 4), 1.26 (down, tilt 4), 1.39 (up, tilt -4)
  // and 1.52 (down, tilt -4), so the lean changes sides with each step.
  for (float t = start + stride.seconds / 2; t < end; t += stride.seconds / 2, ++step) {
    const bool bUp = step % 2 == 0;
    lift.push_back({t, {0, bUp ? stride.lift : 0, 0}, Ease::InOutSine});
    tilt.push_back({t, (step / 2) % 2 ? -stride.tilt : stride.tilt, Ease::InOutSine});
  }
  // Brings the body down and upright at `end`, even when the last step is cut short.
  lift.push_back({end, {0, 0, 0}});
  tilt.push_back({end, 0});
  clip.Position(character + "/Body", std::move(lift));
  clip.Rotation(character + "/Body", std::move(tilt));
}

void Still(engine::AnimationClip& clip, const std::string& character) {
  clip.Position(character + "/Body", {{0, {0, 0, 0}}});
  clip.Rotation(character + "/Body", {{0, 0}});
}

// First and last keys are equal, so a clip of this length loops without a jump. A flyer bobs by
// 0.18; the others swell and flatten by 2.5%, with the feet staying put because the body's pivot
// is at its bottom edge.
void Breathe(engine::AnimationClip& clip, const std::string& character, float length, bool bFlies) {
  const std::string body = character + "/Body";
  clip.Rotation(body, {{0, 0}});
  if (bFlies) {
    clip.Position(body, {{0, {0, 0, 0}, Ease::InOutSine}, {length / 2, {0, 0.18f, 0}, Ease::InOutSine}, {length, {0, 0, 0}}});
    clip.Scale(body, {{0, {1, 1, 1}}});
    return;
  }
  clip.Position(body, {{0, {0, 0, 0}}});
  clip.Scale(body, {{0, {1, 1, 1}, Ease::InOutSine}, {length / 2, {1.025f, 0.975f, 1}, Ease::InOutSine}, {length, {1, 1, 1}}});
}

void Blink(engine::AnimationClip& clip, const std::string& character, float time) {
  clip.Active(character + "/Body/Lids", {{0, false}, {time, true}, {time + 0.14f, false}});
}

void Pulse(engine::AnimationClip& clip, const std::string& character, float length) {
  const engine::Color bright = engine::Color::White();
  const engine::Color soft = engine::Color::White().WithAlpha(0.45f);
  clip.Tint(character + "/Body/Glow", {{0, soft, Ease::InOutSine}, {length / 2, bright, Ease::InOutSine}, {length, soft}});
}

void PopIn(engine::AnimationClip& clip, const std::string& character, float time) {
  // With a time of 0 both keys fall together, so the first must already be true to agree with the
  // second.
  clip.Active(character, {{0, time <= 0}, {time, true}});
  clip.Scale(character + "/Body", {{0, {0, 0, 1}}, {time, {0, 0, 1}, Ease::OutBack}, {time + 0.45f, {1, 1, 1}}});
}

void PopOut(engine::AnimationClip& clip, const std::string& character, float time) {
  clip.Scale(character + "/Body", {{0, {1, 1, 1}}, {time, {1, 1, 1}, Ease::InBack}, {time + 0.4f, {0, 0, 1}}});
  // Switched off only once the shrinking has finished, 0.4 seconds after it began.
  clip.Active(character, {{0, true}, {time + 0.4f, false}});
}

void Shown(engine::AnimationClip& clip, const std::string& character, bool bShown) {
  clip.Active(character, {{0, bShown}});
  // PopOut ends with the body at zero scale, so a shown character states its full size; a hidden
  // one doesn't need it.
  if (bShown) clip.Scale(character + "/Body", {{0, {1, 1, 1}}});
}

}  // namespace pixeltale::motions
