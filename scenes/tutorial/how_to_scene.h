#pragma once

namespace engine {
class World;
}

namespace pixeltale {

// "HowTo": the rule pages over a single line of boxes and a 5 x 5 practice picture, the pager's
// buttons, and the puzzle's success board for the finished picture.
void BuildHowToScene(engine::World& world);

}  // namespace pixeltale
