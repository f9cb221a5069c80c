#pragma once

namespace engine {
class Node;
}

namespace pixeltale {

class Ingame;

// The control pad in the safe area's lower corner (the four arrow keys round the run-mode
// toggle, and the button of its settings), the keys laid over the two pens, and the pad's
// settings popup over `canvas`; all handed to the controller, which places and connects them.
void BuildControlPad(engine::Node& safeArea, engine::Node& canvas, Ingame& ingame, engine::Node& fillPen,
                     engine::Node& crossPen);

}  // namespace pixeltale
