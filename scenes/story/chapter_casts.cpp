#include "scenes/story/chapter_casts.h"

#include <array>

namespace pixeltale::chapter_casts {

namespace {

constexpr float kGirl = 2.4f;
constexpr float kSmallBear = kGirl * 0.6f;
constexpr float kHeroBear = 1.8f;

// The travellers rest where the camera settles.
Actor Girl(float x) { return {"Girl", "Girl", Role::Traveller, kGirl, {x, kGround}, nullptr, false, true}; }
Actor Teddy(float x) { return {"Bear", "Bear", Role::Traveller, kSmallBear, {x, kGround}, nullptr, false, true}; }
// In the second part the bear goes on alone with the fairy above him.
Actor HeroBear(float x) { return {"Bear", "Bear", Role::Traveller, kHeroBear, {x, kGround}, nullptr, false, true}; }
Actor Companion(float x) { return {"Fairy", "Fairy", Role::Traveller, 1.1f, {x, -2.5f}, nullptr, true, true}; }
// The others by the places of the scene's picture: `offset` from the spot, or a world
// position without one.
Actor At(const char* cast, Role role, float height, const char* spot, engine::Vec2 offset, bool bFlies = false,
         const char* node = nullptr) {
  return {cast, node ? node : cast, role, height, offset, spot, bFlies, false};
}

const std::array<Cast, 13> kCasts{{
    // 1_1 Wandering in a forest: the girl and her bear meet the night's first friends.
    {{Girl(1.5f), Teddy(2.7f), At("Butterfly", Role::Resident, 0.5f, "Path", {3.9f, 2.3f}, true),
      At("Bluebird", Role::Bird, 0.6f, nullptr, {4.2f, -0.6f}, true), At("Fairy", Role::Guest, 1.1f, "Path", {4.3f, 1.8f}, true)},
     "Girl"},
    // 1_2 Dark room: a shy ghost by the candle, and a light once the picture is solved.
    {{Girl(0.4f), Teddy(1.6f), At("Ghost", Role::Resident, 1.6f, "Candle", {1.2f, 1.2f}, true),
      At("Fairy", Role::Guest, 1.0f, "Candle", {0, 2.0f}, true)}},
    // 1_3 Birdcage of trust: the bird in the cage flies free.
    {{Girl(-0.2f), Teddy(1.0f), At("Bluebird", Role::Trouble, 0.6f, "Cage", {0, 0.1f}, false, "CagedBird"),
      At("Bluebird", Role::Guest, 0.7f, "Cage", {-0.6f, 2.6f}, true, "FreeBird")},
     "Girl"},
    // 1_4 Forest of greed, 1: a bat hoards the treasure.
    {{Girl(-1.5f), Teddy(-0.3f), At("Bat", Role::Trouble, 0.9f, "Treasure", {0.6f, 2.2f}, true),
      At("Cat", Role::Resident, 1.0f, "Treasure", {2.0f, 0}), At("Bluebird", Role::Bird, 0.6f, nullptr, {4.1f, -0.9f}, true),
      At("Fairy", Role::Guest, 1.0f, "Treasure", {0.2f, 2.6f}, true)},
     "Girl"},
    // 1_5 Forest of greed, 2: the owl watches the bat over its sacks.
    {{Girl(-1.0f), Teddy(0.2f), At("Owl", Role::Resident, 1.0f, "OwlBranch", {0, 0}),
      At("Bat", Role::Greed, 0.9f, "Sacks", {-1.4f, 2.0f}, true)},
     "Girl"},
    // 1_6 To the garden of dreams: the keeper of dreams waits by the fountain.
    {{Girl(0.8f), Teddy(2.0f), At("Fairy", Role::Resident, 1.0f, "Fountain", {1.4f, 2.2f}, true),
      At("Butterfly", Role::Resident, 0.5f, "FlowerPath", {-1.2f, 2.6f}, true),
      At("Bluebird", Role::Bird, 0.6f, nullptr, {4.2f, -0.8f}, true), At("Wizard", Role::Guest, 2.7f, "Fountain", {2.8f, 0})}},
    // 1_7 Awake: home, with the cat, and morning at the window.
    {{Girl(0.6f), Teddy(1.8f), At("Cat", Role::Resident, 1.0f, nullptr, {-1.8f, kGround}),
      At("Bluebird", Role::Guest, 0.6f, "Window", {0, 0.4f}, true)}},
    // 2_1 Dream guardian: the wizard asks the bear to keep the girl's dreams.
    {{HeroBear(0.7f), Companion(1.7f), At("Wizard", Role::Resident, 2.7f, "Guardian", {0, 0}),
      At("Owl", Role::Resident, 1.0f, "OwlBranch", {0, 0}), At("Bluebird", Role::Bird, 0.6f, nullptr, {6.0f, -1.6f}, true)}},
    // 2_2 Seed of courage: a seed that sprouts into light.
    {{HeroBear(0.5f), Companion(1.5f), At("Ghost", Role::Resident, 1.5f, "Lantern", {0.6f, 1.2f}, true),
      At("Butterfly", Role::Guest, 0.6f, "Seed", {0, 1.6f}, true)}},
    // 2_3 Attic's guardian: the cat keeps the attic; a ghost comes out to play.
    {{HeroBear(1.0f), Companion(2.0f), At("Cat", Role::Resident, 1.0f, "Boxes", {2.0f, 0}),
      At("Bat", Role::Bird, 0.8f, nullptr, {5.6f, -0.8f}, true), At("Ghost", Role::Guest, 1.5f, "Boxes", {0.4f, 1.6f}, true)}},
    // 2_4 Encounter with the nightmare: it retreats into the shadows.
    {{HeroBear(0.8f), Companion(1.8f), At("Nightmare", Role::Trouble, 3.0f, "Shadows", {0, 0}),
      At("Butterfly", Role::Guest, 0.6f, "Shadows", {0, 2.2f}, true)}},
    // 2_5 Head to head: the bear stands up to the nightmare.
    {{HeroBear(0.3f), Companion(1.3f), At("Nightmare", Role::Trouble, 3.2f, "Standoff", {0.4f, 0}),
      At("Bat", Role::Bird, 0.8f, nullptr, {5.2f, -0.6f}, true), At("Wizard", Role::Guest, 2.7f, "Standoff", {0.6f, 0})}},
    // 2_6 Dream keeper: the wizard's circle welcomes the new keeper.
    {{HeroBear(0.6f), Companion(1.6f), At("Wizard", Role::Resident, 2.7f, "StoneCircle", {1.6f, 0}),
      At("Owl", Role::Resident, 1.0f, "StoneCircle", {-0.2f, 3.0f}, true),
      At("Butterfly", Role::Guest, 0.6f, "Compass", {0, 1.8f}, true)}},
}};

}  // namespace

const Cast& CastOf(int index) { return kCasts.at(static_cast<size_t>(index)); }

}  // namespace pixeltale::chapter_casts
