#pragma once

namespace engine {
class Node;
}

namespace pixeltale {

class Ingame;

// The puzzle's option panel over `parent`, closed: its switches and restart button are
// handed to the controller, which connects and restores them at scene start.
void BuildIngameOptionPanel(engine::Node& parent, Ingame& ingame);

}  // namespace pixeltale
