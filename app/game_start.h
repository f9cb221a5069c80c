#pragma once

#include "app/command_line.h"

namespace engine {
class World;
}

namespace pixeltale {

// Registers the scenes and loads the one the command line asks for: a puzzle opened directly,
// a named scene, or the first scene.
void StartGame(engine::World& world, const CommandLine& line);

}  // namespace pixeltale
