#pragma once

namespace engine {
class World;
}

namespace pixeltale {

// The hub "Main": the room with the award shelf, the hub menu and its panels, and the stage list
// to the left of the room.
void BuildMainScene(engine::World& world);

}  // namespace pixeltale
