#pragma once

namespace engine {
class World;
}

namespace pixeltale {

// "Intro1": the prologue of the first run. "Intro2": the title card of every later run.
void BuildIntro1Scene(engine::World& world);
void BuildIntro2Scene(engine::World& world);

}  // namespace pixeltale
