#pragma once

namespace engine {
class World;
}

namespace pixeltale {

// The first scene: routing, with the terms panel hidden until the routing asks for it.
void BuildPreprocessingScene(engine::World& world);

}  // namespace pixeltale
