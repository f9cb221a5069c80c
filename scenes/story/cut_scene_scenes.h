#pragma once

namespace engine {
class World;
}

namespace pixeltale {

// The interludes of the first story part: "CutScene1" (the girl runs home through the night),
// "CutScene2" (the bluebird wakes and flies to her window) and "CutScene3" (she follows it
// through the dream door towards the glittering forest).
void BuildCutScene1(engine::World& world);
void BuildCutScene2(engine::World& world);
void BuildCutScene3(engine::World& world);

}  // namespace pixeltale
