#pragma once

namespace engine {
class Node;
}

namespace pixeltale {

class MainUI;

// The hub menu on the canvas: the round main toggle, its three sub-toggles with their panels
// (journey, story), the pointing hands and the leave notice. Returns the controller; the
// caller links the panels that live elsewhere (the options, the stage list).
MainUI& BuildHubMenu(engine::Node& safeArea, engine::Node& menuRoot);

}  // namespace pixeltale
