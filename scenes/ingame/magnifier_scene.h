#pragma once

namespace engine {
class World;
}

namespace pixeltale {

class Ingame;

// The board's world text (clues, guide numbers) and the run's counter bubble: the lens leaves
// them out. It would lay out every label again at its own scale each frame for the little it
// could show at its rim, and the counter is drawn over the glass in any case.
inline constexpr int kBoardTextLayer = 7;

// The magnifier, switched off: its camera with the glass group (lens picture, glass, handle)
// as first child, handed to the controller, which sizes and places it once the board is built.
void BuildMagnifier(engine::World& world, Ingame& ingame);

}  // namespace pixeltale
