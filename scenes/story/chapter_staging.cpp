/*
 * Places the background and characters of an episode and turns each character's role into
 * movement. StageEpisode first settles where the actors stand, builds the figures and names them,
 * and then hands a copy of the cast to a Choreography. BuildEpisodeTimelines calls that object
 * once per clip with a beat, and it writes the keys actor by actor. The keys find their figures by
 * node name, so the names in the cast and under the root have to agree.
 */
#include "scenes/story/chapter_staging.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/animation_clip.h"
#include "engine/render/animator.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/state/episodes.h"
#include "game/story/episodes/episode_chapter.h"
#include "scenes/common/image_cache.h"
#include "scenes/common/procedural_images.h"
#include "scenes/main/hub_art.h"
#include "scenes/story/art/story_art.h"
#include "scenes/story/chapter_casts.h"
#include "scenes/story/chapter_motions.h"
#include "scenes/story/chapter_timelines.h"

namespace pixeltale {

namespace {

using chapter_casts::Actor;
using chapter_casts::Cast;
using chapter_casts::Role;
using engine::AnimationClip;
using engine::Color;
using engine::Node;
using engine::Vec2;
namespace m = motions;

// Where travellers come from and go to, beyond either end of every background.
constexpr float kOffRight = 10.2f;
constexpr float kOffLeft = -10.4f;
// Time between one traveller and the next: the leader starts on time, the second 0.15 later, the
// third 0.3 later.
constexpr float kFollowDelay = 0.15f;
// The hub's room, to the right of the background, where the way in from the hub begins.
constexpr float kRoomLeftPartOne = 4.8f;
constexpr float kRoomLeftPartTwo = 8.2f;
constexpr float kRoomScale = 1.4f;
constexpr int kRoomOrder = -600;

// Only these casts are given blink keys when resting; a new character with lids must be added here
// to blink.
bool HasLids(const std::string& cast) {
  return cast == "Girl" || cast == "Bear" || cast == "Wizard" || cast == "Fairy" || cast == "Owl";
}
bool Glows(const std::string& cast) {
  return cast == "Fairy" || cast == "Wizard" || cast == "Ghost" || cast == "Butterfly";
}

// The hub's wall and floor, with the door frame the travellers step through.
Node& BuildHubRoom(Node& root, float left) {
  struct Part {
    const char* name;
    engine::Sprite sprite;
    engine::Vec3 position;
    engine::Vec3 scale;
    Color color;
  };
  // Wall and floor are 15 units wide before scaling (480 / 32 and 960 / 64), so half of that times
  // the scale puts their left edge on `left`, where the door frame stands. For part one, 4.8 +
  // 10.5 gives 15.3.
  const float middle = left + 7.5f * kRoomScale;
  const Part parts[] = {
      {"Wall", engine::Sprite::FromImage(art::Cached("room wall", [] { return art::RoomWall(480, 360); }), 32),
       {middle, 0.6f, 0}, {kRoomScale, kRoomScale, 1}, Color::White()},
      {"Floor", engine::Sprite::FromImage(art::Cached("room floor", [] { return art::WoodFloor(960, 160); }), 64),
       {middle, chapter_casts::kGround - 1.3f, 0}, {kRoomScale, kRoomScale, 1}, Color::White()},
      {"DoorFrame", engine::Sprite::FromImage(art::SolidPixel(), 1), {left, 0, 0}, {0.45f, 16, 1}, Color::FromHex(0x7A4E35FF)},
  };
  Node& room = root.CreateChild("MainBackground");
  // Later parts get a higher order, -600, -590 and -580, so the floor covers the wall and the door
  // frame covers both.
  int order = kRoomOrder;
  for (const Part& part : parts) {
    Node& node = room.CreateChild(part.name);
    node.SetLocalPosition(part.position);
    node.SetLocalScale(part.scale);
    auto& renderer = node.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = part.sprite;
    renderer.sortingOrder = order;
    renderer.color = part.color;
    order += 10;
  }
  room.SetActive(false);
  return room;
}

// One character's part of one beat.
class Choreography {
 public:
  Choreography(Cast episodeCast, bool bPaired, bool bRoom)
      : cast(std::move(episodeCast)), bPairedClear(bPaired), bHubRoom(bRoom) {}

  // The first traveller in the cast leads; the others keep their resting distance from it (dx) and
  // start later (delay). With rests at x -1 and -2.2, the second has dx -1.2, so it enters from
  // 9.0 while the leader enters from 10.2, and both cover 11.2. Reordering the cast can therefore
  // change the leader and the timing.
  void operator()(AnimationClip& clip, Beat beat, float length) const {
    if (bHubRoom) LeaveRoom(clip, beat, length);
    const Actor* leader = nullptr;
    int follower = 0;
    for (const Actor& actor : cast.actors) {
      if (actor.role == Role::Traveller && !leader) leader = &actor;
      const float delay = actor.role == Role::Traveller ? kFollowDelay * static_cast<float>(follower++) : 0;
      const float dx = leader && actor.role == Role::Traveller ? actor.rest.x - leader->rest.x : 0;
      Play(clip, actor, beat, length, delay, dx);
    }
  }

 private:
  void Play(AnimationClip& clip, const Actor& a, Beat beat, float length, float delay, float dx) const {
    const std::string name = a.node;
    // A bird that has flown off stays away.
    if (beat == Beat::Resting && a.role == Role::Bird) return;
    if (beat == Beat::Resting) {
      clip.Position(name, m::StandAt(a.rest));
      m::Breathe(clip, name, length, a.bFlies);
      // The name's length spreads the blinks over four moments: four letters give 0.6, five give
      // 0.8, seven give 1.2.
      if (HasLids(a.cast)) m::Blink(clip, name, 0.6f + 0.2f * static_cast<float>(name.size() % 4));
      if (Glows(a.cast)) m::Pulse(clip, name, length);
      return;
    }
    switch (a.role) {
      case Role::Traveller: return Travel(clip, a, beat, delay, dx);
      case Role::Resident: {
        // Residents stay in place and answer an arrival with a hop, 0.4 after the leader's own.
        m::PathKeys at = m::StandAt(a.rest);
        if (beat == Beat::Entering) m::AddHop(at, beats::kArrived + 0.8f);
        if (beat == Beat::EnteringFromHub) m::AddHop(at, beats::kArrivedFromHub + 0.8f);
        if (beat == Beat::Cleared || beat == Beat::Leaving) m::AddHop(at, 0.3f);
        clip.Position(name, at);
        return m::Still(clip, name);
      }
      case Role::Bird:
        if (beat == Beat::RunThrough || beat == Beat::Entering || beat == Beat::EnteringFromHub ||
            beat == Beat::SettlingFromHub) {
          // It leaves up and to the left: a rest at (3, 1) ends at (-1, 11). The glide below must
          // keep the same start and end times as this path.
          clip.Position(name, m::Travel(a.rest, a.rest + Vec2{-4, 10}, 0.5f, 1.9f));
          return m::Steps(clip, name, 0.5f, 1.9f, m::Gait::Glide);
        }
        clip.Position(name, m::StandAt(a.rest));
        return m::Still(clip, name);
      case Role::Guest:
        clip.Position(name, m::StandAt(a.rest));
        m::Still(clip, name);
        // The solved state is set at once (the next trigger may follow a frame later); the
        // clear animation is where it comes about.
        if (beat == Beat::Waiting) m::Shown(clip, name, false);
        // In an episode whose clear comes in a pair the guest waits for the second, ClearedMore;
        // elsewhere Cleared is enough.
        if (beat == (bPairedClear ? Beat::ClearedMore : Beat::Cleared)) m::Shown(clip, name, true);
        if (beat == Beat::Leaving) m::PopIn(clip, name, 0.3f);
        return;
      case Role::Trouble:
      case Role::Greed:
        clip.Position(name, m::StandAt(a.rest));
        m::Still(clip, name);
        return Trouble(clip, a, beat);
    }
  }

  // Greed differs from trouble in being hidden by Paused and Settling, so it comes back into view
  // at PausedMore. Both vanish at Cleared, or shrink away from 0.3 when leaving, the moment at
  // which a guest starts to grow in.
  void Trouble(AnimationClip& clip, const Actor& a, Beat beat) const {
    const std::string name = a.node;
    const bool bGreed = a.role == Role::Greed;
    switch (beat) {
      case Beat::Waiting:
      case Beat::PausedMore: return m::Shown(clip, name, true);
      case Beat::Cleared: return m::Shown(clip, name, false);
      case Beat::Leaving: return m::PopOut(clip, name, 0.3f);
      case Beat::Paused:
      case Beat::Settling:
        if (bGreed) m::Shown(clip, name, false);
        return;
      default: return;
    }
  }

  void Travel(AnimationClip& clip, const Actor& a, Beat beat, float delay, float dx) const {
    const std::string name = a.node;
    const Vec2 offRight{kOffRight + dx, a.rest.y};
    const Vec2 offLeft{kOffLeft + dx, a.rest.y};
    const m::Gait gait = a.bFlies ? m::Gait::Glide : m::Gait::Walk;
    // Shifts the whole walk by the actor's delay, so the travellers of a group take the same time.
    // A hop of 0 means none; any other must lie after `end`, because AddHop needs its keys to
    // follow the path's.
    auto walk = [&](Vec2 from, Vec2 to, float start, float end, m::Gait how, float hop) {
      m::PathKeys path = m::Travel(from, to, start + delay, end + delay);
      if (hop > 0) m::AddHop(path, hop + delay);
      clip.Position(name, path);
      m::Steps(clip, name, start + delay, end + delay, how);
    };
    switch (beat) {
      case Beat::Waiting:
        clip.Position(name, m::StandAt(offRight));
        return m::Still(clip, name);
      case Beat::RunThrough:
        return walk(offRight, offLeft, 0.1f, beats::kRunThrough - 0.1f, a.bFlies ? gait : m::Gait::Run, 0);
      case Beat::Entering: return walk(offRight, a.rest, 0.2f, beats::kArrived, gait, beats::kArrived + 0.4f);
      case Beat::EnteringFromHub:
        return walk(offRight, a.rest, 0.4f, beats::kArrivedFromHub, gait, beats::kArrivedFromHub + 0.4f);
      case Beat::Leaving: return walk(a.rest, offLeft, 0.5f, beats::kLeaving - 0.4f, gait, 0);
      case Beat::Cleared: {
        m::PathKeys path = m::StandAt(a.rest);
        // The delay makes the hops ripple through the group: 0.2, 0.35, 0.5.
        m::AddHop(path, 0.2f + delay);
        clip.Position(name, path);
        return m::Still(clip, name);
      }
      // Pauses, settling and the second clear have the group already at its resting place.
      default:
        clip.Position(name, m::StandAt(a.rest));
        return m::Still(clip, name);
    }
  }

  // Once the way in from the hub is over, its room gives way to the episode (squat screens
  // would still see it beside the background).
  void LeaveRoom(AnimationClip& clip, Beat beat, float length) const {
    if (beat != Beat::RunThrough && beat != Beat::Entering && beat != Beat::EnteringFromHub &&
        beat != Beat::SettlingFromHub)
      return;
    const Color shown = Color::White();
    const Color gone = Color::White().WithAlpha(0);
    // The fade takes the last 0.6: in a clip of 4, the room is opaque until 3.4 and gone at 4. The
    // clip has to be longer than 0.6 for the keys to stay in order.
    for (const char* part : {"MainBackground/Wall", "MainBackground/Floor", "MainBackground/DoorFrame"})
      clip.Tint(part, {{0, shown}, {length - 0.6f, shown}, {length, gone}});
    // The value reaches 1 only at the clip's end, so the room is switched off once the fade has
    // finished and not before.
    clip.Custom<float>("MainBackground", {{0, 0}, {length, 1}}, [](Node& room, const float& done) {
      if (done >= 1) room.SetActive(false);
    });
  }

  // Its own copy, taken after StageEpisode has turned the rests into final positions.
  Cast cast;
  bool bPairedClear;
  bool bHubRoom;
};

}  // namespace

void StageEpisode(Node& root, EpisodeChapter& chapter, int index) {
  const auto& resources = root.GetWorld().GetServices().resources;
  const std::string scene = Episodes()[static_cast<size_t>(index)].scene;
  const story_art::Backdrop backdrop = story_art::BuildBackdrop(root, scene, resources);
  chapter.backgroundWidth = backdrop.width;
  const episodes::EpisodeRules& rules = chapter.Rules();
  // Only the two group-head starts get a hub room, part two's further right at 8.2 against 4.8.
  // For other episodes no room is built, and Choreography must then write no keys for it.
  if (rules.start == episodes::StartKind::PartOneGroupHead || rules.start == episodes::StartKind::PartTwoGroupHead)
    chapter._mainBackground =
        &BuildHubRoom(root, rules.start == episodes::StartKind::PartOneGroupHead ? kRoomLeftPartOne : kRoomLeftPartTwo);

  Cast cast = chapter_casts::CastOf(index);
  for (Actor& actor : cast.actors) {
    // With a spot named, rest is an offset from it: a spot at (3, -2) and a rest of (0.5, 0) give
    // (3.5, -2). A missing spot is logged and replaced by x 0 on the ground. An actor without a
    // spot keeps its rest as the position itself.
    if (actor.spot) {
      const std::optional<Vec2> spot = story_art::Spot(scene, actor.spot, resources);
      if (!spot) engine::Log::Warning("episode ", scene, ": no place \"", actor.spot, "\" in its art; ", actor.node, " stands by the centre");
      actor.rest = spot.value_or(Vec2{0, chapter_casts::kGround}) + actor.rest;
    }
    Node& figure = story_art::BuildCharacter(root, actor.cast, actor.height, resources);
    figure.SetName(actor.node);
    figure.SetLocalPosition({actor.rest.x, actor.rest.y, 0});
    if (actor.bFacesLeft) figure.SetLocalScale({-1, 1, 1});
    // A flyer's shadow would hang in the air.
    if (engine::Node* shadow = actor.bFlies ? figure.Find("Shadow") : nullptr) shadow->SetActive(false);
    if (actor.role == Role::Bird) chapter._bird = &figure;
    if (cast.character && std::string(cast.character) == actor.node)
      chapter.character = figure.GetComponent<engine::SortingGroup>();
  }
  if (auto* animator = root.GetComponent<engine::Animator>())
    BuildEpisodeTimelines(*animator, rules,
                          Choreography(cast, rules.resting == episodes::RestingKind::ClearPair, chapter._mainBackground.Get() != nullptr));
}

}  // namespace pixeltale
