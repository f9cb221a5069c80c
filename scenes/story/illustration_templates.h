#pragma once

namespace engine {
class World;
}

namespace pixeltale {

// One illustration template per big picture, named by its key: the whole picture, crisp, on a
// square of `side` units, floating while its "IsStart" flag is set.
void RegisterIllustrations(engine::World& world, float side);

}  // namespace pixeltale
