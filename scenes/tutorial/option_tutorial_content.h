#pragma once

namespace engine {
class Node;
}

namespace pixeltale {

class Ingame;

// The option tutorial over the puzzle scene's canvas, hidden: one page per row of the option
// panel that switches or chooses something, as the panel holds them when this runs, then the
// closing card; its skip button keeps to the scene's safe area. Build it after the panel.
engine::Node& BuildOptionTutorial(engine::Node& canvas, engine::Node& safeArea, Ingame& ingame);

}  // namespace pixeltale
