#pragma once

namespace engine {
class World;
}

namespace pixeltale {

// One illustration template per big picture, named by its key: the picture drawn again from its
// description among the resources (pattern layers crisp, emoji at full size, each layer with its
// loop) on a square of `side` units that cuts off what moves past its edge; a picture without a
// description shows the picture itself, floating.
void RegisterIllustrations(engine::World& world, float side);

}  // namespace pixeltale
