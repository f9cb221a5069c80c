#pragma once

#include <string>

namespace engine {
class World;
}

namespace pixeltale {

// A JSON snapshot of what tests look at: the game state, every preference, the controls on
// screen, the player's progress and, in the puzzle scene, the board codes, clue texts and line
// completion flags.
std::string DumpState(engine::World& world);

}  // namespace pixeltale
