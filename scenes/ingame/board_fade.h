#pragma once

namespace engine {
class Button;
class Camera;
class Node;
class World;
}  // namespace engine

namespace pixeltale {

class Ingame;

// Lets the zoomed board show through `control` while it lies under it: the control's opaque
// graphics fade to half, and `hint`, when given, takes no presses meanwhile.
void FadeUnderBoard(engine::Node& control, engine::Button* hint);
// The same for a control faded as a whole through a canvas group, whose own graphics others
// animate (the lives heart beats and breaks), when the board lies under any of its children.
void FadeWholeUnderBoard(engine::Node& control);
// The board as the fades see it: a box in the interface camera's world over the board's screen
// rectangle. The board itself lies in the main camera's world, which the screen fit moves away
// from the interface's, so its own box cannot be compared with the controls'.
void TrackBoardForFades(engine::World& world, Ingame& ingame, engine::Camera& uiCamera);

}  // namespace pixeltale
