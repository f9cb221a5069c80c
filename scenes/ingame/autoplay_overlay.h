#pragma once

namespace engine {
class Node;
}

namespace pixeltale {

class Ingame;

// The hint button's count badge and binding, and the overlay a hint demonstration plays under:
// a fog over the board, the stop button and the progress ring around it. Hidden until a hint.
void BuildAutoPlayOverlay(engine::Node& safeArea, Ingame& ingame);

}  // namespace pixeltale
