#pragma once

namespace engine {
class World;
}

namespace pixeltale {

class Ingame;

// The magnifier, switched off: its camera with the glass group (lens picture, glass, handle)
// as first child, handed to the controller, which sizes and places it once the board is built.
void BuildMagnifier(engine::World& world, Ingame& ingame);

}  // namespace pixeltale
