#pragma once

namespace engine {
class Node;
}

namespace pixeltale {

class Option;

// The hub's options panel over `parent`, with its language page, its reset confirmation and its
// terms reader, hidden until opened. The hub hands it the award shelf's rebuild.
Option& BuildOptionPanel(engine::Node& parent);

}  // namespace pixeltale
