#pragma once

namespace engine {
class World;
}

namespace pixeltale {

// The house advert: its card's template, and the provider that shows it as the game's adverts.
void RegisterHouseAdvert(engine::World& world);

}  // namespace pixeltale
