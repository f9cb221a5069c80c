#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Node;
class Resources;
}  // namespace engine

// The art of the story scenes (the thirteen episodes, the intros, the cut scenes and the endings):
// their illustrated backgrounds and the recurring characters, as node trees that a scene builder
// hangs under its own nodes and that animation clips drive by path. The pictures are made by the
// content tools (assets/story/), decoded when a scene builds them and let go with the last scene
// that shows them.
//
// World units: 100 image pixels per unit at scale 1. A story camera is orthographic with size 7.3,
// so a screen shows 14.6 units of height and 14.6 x aspect of width (8.2 on a 1080 x 1920 phone,
// 19.5 on a 2048 x 1536 landscape tablet).
namespace pixeltale::story_art {

// A backdrop is one sorting group at this order (its layers sort inside it), so anything a scene
// adds with a higher order, characters included (0 by default), is drawn in front of it.
inline constexpr int kBackdropSortingOrder = -1000;

struct Backdrop {
  engine::Node* root = nullptr;
  // The designed width: what the camera may scroll over (a chapter's `backgroundWidth`), centred on
  // x = 0. 16.8 for the episodes; wider for the scenes whose camera travels further.
  float width = 16.8f;
  // The designed height: 14.6 (one screen, y from +7.3 to -7.3). CutScene1's camera goes down from
  // y = 0 to y = -7.3, so its picture runs from +7.3 down to -14.6 (height 21.9), the sky above and
  // the dream's depths below; its layers reach half a screen further down still.
  float height = 14.6f;
  // The designed top and bottom in world y.
  float top = 7.3f;
  float bottom = -7.3f;
};

// Builds the background of story scene `scene` ("Chapter1_1" ... "Chapter2_6", "Intro1", "Intro2",
// "CutScene1" ... "CutScene3", "Ending", "Ending2") as a child "Backdrop" of `parent`, at the
// parent's origin (keep the parent at world 0, 0). Its children are the layers, back to front,
// each a sprite node named after its place in the picture: "Sky" first, then for instance "Stars",
// "Moon", "Far", "Middle", "Ground", "Front". Every layer is larger than `width` x `height` on
// each side, so a wide landscape screen or a camera enlarged for a tall screen never sees past it.
// Layers with depth follow the camera a little (parallax): the farthest moves with the camera
// almost entirely, "Ground" not at all, "Front" slightly against it; so only "Ground" (and the
// spots below, which lie on it) stay at fixed world positions. A scene without art gets a plain
// night sky and ground with a log line.
Backdrop BuildBackdrop(engine::Node& parent, const std::string& scene, const engine::Resources& resources);

// The cast, by name:
//   "Girl" (the dreaming child, in her nightgown), "Bear" (her teddy bear), "Wizard" (the keeper of
//   dreams), "Fairy", "Owl", "Bluebird", "Ghost", "Nightmare" (the horned monster), "Bat", "Cat",
//   "Butterfly".
// Builds one as a child of `parent` named after it, standing at the parent's origin, `height` world
// units tall (about 2.4 suits the girl on an episode's ground; the bear is best at 0.6 of hers).
// Its parts, to animate by path from the returned node:
//   "Shadow"     soft ellipse on the ground under the feet (sorting order -1 inside the character);
//   "Body"       the figure; its pivot is at the feet (bottom centre), so scale and rotation keys
//                squash, bounce and sway it about the ground; bFlipX of its renderer or a root
//                scale of (-1, 1, 1) turns it to face left (every figure faces right or front);
//   "Body/Lids"  closed eyelids over the eyes, inactive: activate for a blink or for sleep
//                (Girl, Bear, Wizard, Fairy, Owl);
//   "Body/Glow"  a soft halo behind the figure, for the magical ones (Fairy, Wizard, Ghost,
//                Butterfly); tint or scale it to pulse.
// The root carries a SortingGroup (order 0): set its sortingOrder to put the whole character in
// front of or behind other characters. An unknown name builds an empty node and logs it.
engine::Node& BuildCharacter(engine::Node& parent, const std::string& name, float height,
                             const engine::Resources& resources);

// Every cast name above, in that order.
const std::vector<std::string>& CastNames();

// Named places on a scene's ground, in world units (on the fixed "Ground" layer, so they stay where
// the picture shows them whatever the camera does), for timelines to walk characters to. Every
// scene has "Left", "Centre" and "Right" (on the ground line at the left end, the middle and the
// right end of a phone's camera range), and the places its picture shows:
//   Chapter1_1 Path; Chapter1_2 Bed, Candle, Shelf, Window; Chapter1_3 Cage (on a nightstand),
//   Door, Key, Window; Chapter1_4 Treasure, Crown; Chapter1_5 Tree, OwlBranch (up in the tree),
//   Sacks; Chapter1_6 Fountain, FlowerPath; Chapter1_7 Bed, Clock, Window; Chapter2_1 Bed,
//   GreatTree, OwlBranch, Guardian; Chapter2_2 Seed, Lantern; Chapter2_3 Ladder, Window, Boxes,
//   Lantern, Key; Chapter2_4 Shadows, Rock; Chapter2_5 Mist, Standoff; Chapter2_6 Compass,
//   StoneCircle; Intro1 Bed, Window; CutScene1 House, Moon; CutScene2 Window, Tree; CutScene3
//   Door, Path, Forest. "Window" is the sill's middle. Empty when the scene has no such spot.
std::optional<engine::Vec2> Spot(const std::string& scene, const std::string& spot, const engine::Resources& resources);
// The names of a scene's spots, for tools and tests.
std::vector<std::string> SpotNames(const std::string& scene, const engine::Resources& resources);

}  // namespace pixeltale::story_art
