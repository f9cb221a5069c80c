#pragma once

namespace engine {
class Node;
class World;
}  // namespace engine

namespace pixeltale {

class Main;

// The hub room in the world: wall, floor and the award cabinet, whose shelves hold the normal
// awards (hidden until reached) over dim outlines of themselves. Fills the shelf fields of `main`.
void BuildHubRoom(engine::World& world, Main& main);

}  // namespace pixeltale
