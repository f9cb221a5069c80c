#pragma once

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace pixeltale {

// Lets the zoomed board show through `control` while it lies under it: the control's opaque
// graphics fade to half, and `hint`, when given, takes no presses meanwhile.
void FadeUnderBoard(engine::Node& control, engine::Button* hint);

}  // namespace pixeltale
