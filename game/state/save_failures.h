#pragma once

namespace engine {
class World;
}

namespace pixeltale {

// Saves of the player's data that could not be written since the program started: the world's
// preferences and the progress file.
int SaveFailures(const engine::World& world);

}  // namespace pixeltale
