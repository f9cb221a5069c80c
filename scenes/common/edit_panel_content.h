#pragma once

namespace engine {
class World;
}

namespace pixeltale {

// The development edit button and its panel, over every scene from now on.
void BuildEditPanel(engine::World& world);

}  // namespace pixeltale
