#pragma once

namespace engine {
class Node;
}

namespace pixeltale {

class Ingame;

// The zoom tutorial card, hidden; shown, it finds room clear of the board and its clues. It
// takes no touches but its buttons', so the gestures it teaches reach the board through it.
engine::Node& BuildZoomTutorial(engine::Node& safeArea, Ingame& ingame);

}  // namespace pixeltale
