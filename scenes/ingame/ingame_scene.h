#pragma once

namespace engine {
class World;
}

namespace pixeltale {

// Builds the puzzle scene "Ingame": cameras, background, the two board layers with their masks,
// the interface, and the controller with its scene content.
void BuildIngameScene(engine::World& world);

}  // namespace pixeltale
