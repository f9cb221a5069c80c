#pragma once

#include <string>

namespace engine {
class World;
}

namespace pixeltale {

// An episode scene before its story is told: its name, a panel with one board per big picture
// of the episode, the big-picture popup and the way back to the hub.
void BuildStandInChapterScene(engine::World& world, const std::string& name);

}  // namespace pixeltale
