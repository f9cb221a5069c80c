#pragma once

namespace engine {
class World;
}

namespace pixeltale {

// Episode scene `index` (0 to 12, "Chapter1_1" ... "Chapter2_6"): its illustrated background
// and characters driven by the episode's timeline, the title banner, the panel with the button
// bar and the stage boards, the story menu of its part, the skip button, the big-picture popup
// and the cover it fades through.
void BuildChapterScene(engine::World& world, int index);

}  // namespace pixeltale
