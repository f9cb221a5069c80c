#pragma once

#include <vector>

#include "engine/core/math.h"

namespace pixeltale::chapter_casts {

// What a character does in its episode.
enum class Role {
  Traveller,  // comes in from the right, rests, and goes on to the left when the episode is solved
  Resident,   // lives in the scene and greets the travellers
  Bird,       // decoration seen only on the way in from the hub; flies off as the travellers come
  Guest,      // appears once the episode's picture is solved
  Trouble,    // what the picture solves: there until then
  Greed,      // 1_5's trouble, also kept in the second pause layer until its clear animation
};

struct Actor {
  const char* cast;  // the story art's character
  const char* node;  // its node's name in the scene
  Role role;
  float height;
  engine::Vec2 rest;  // where it stands (a flyer floats above the ground), from `spot` when set
  const char* spot = nullptr;  // a named place of the scene's art
  bool bFlies = false;
  bool bFacesLeft = false;
};

struct Cast {
  std::vector<Actor> actors;
  const char* character = nullptr;  // whose sorting the timeline changes
};

// Episode `index`'s characters; the first traveller leads, the others follow.
const Cast& CastOf(int index);

inline constexpr float kGround = -4.2f;

}  // namespace pixeltale::chapter_casts
