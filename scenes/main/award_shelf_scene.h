#pragma once

namespace engine {
class Animator;
class World;
}  // namespace engine

namespace pixeltale {

class Main;

// The hub room in the world: wall, floor, the award cabinet, whose shelves hold the normal
// awards (hidden until reached) over dim outlines of themselves, and the hub's cat. Fills the
// shelf fields of `main`; returns the cat's animator.
engine::Animator& BuildHubRoom(engine::World& world, Main& main);

}  // namespace pixeltale
