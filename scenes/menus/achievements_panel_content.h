#pragma once

namespace engine {
class World;
}

namespace pixeltale {

// The achievements panel's template, opened from the options.
void RegisterAchievementsPanel(engine::World& world);

}  // namespace pixeltale
