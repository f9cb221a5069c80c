#pragma once

namespace engine {
class World;
}

namespace pixeltale {

// "Ending": the girl wakes to the morning with her friends. "Ending2": the teddy bear becomes
// the keeper of her dreams. Each tells its closing lines and leads back to its episode.
void BuildEndingScene(engine::World& world);
void BuildEnding2Scene(engine::World& world);

}  // namespace pixeltale
