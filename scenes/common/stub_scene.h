#pragma once

#include <string>

namespace engine {
class World;
}

namespace pixeltale {

// A scene that is not built yet: its name on screen and a way back to the hub.
void BuildStubScene(engine::World& world, const std::string& name);

}  // namespace pixeltale
