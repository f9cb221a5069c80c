#pragma once

namespace engine {
class UiGraphic;
}

namespace pixeltale {

// The icon takes the state tint its control's face shows (pressed, out of use), whichever
// control drives the face: a pen's face answers to the pen as a toggle and, with the pad on, to
// the key laid over it.
void FollowTint(engine::UiGraphic& icon, engine::UiGraphic& face);

}  // namespace pixeltale
