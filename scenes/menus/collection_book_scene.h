#pragma once

namespace engine {
class World;
}

namespace pixeltale {

// The collection book: a page per big picture of the game state's story part, the page's title
// and story, page buttons and dots, the after-story button and popup, and the way back.
void BuildCollectionBookScene(engine::World& world);

}  // namespace pixeltale
