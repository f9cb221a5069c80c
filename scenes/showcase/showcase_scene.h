#pragma once

namespace engine {
class World;
}

namespace pixeltale {

inline constexpr const char* kShowcaseSceneName = "Showcase";

// A development aid that shows what the engine draws: sprites under a clip mask, filled
// images, buttons, toggles, a paged scroll view and a line of text in every language.
void BuildShowcaseScene(engine::World& world);

}  // namespace pixeltale
