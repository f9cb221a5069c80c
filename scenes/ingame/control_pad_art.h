#pragma once

#include <memory>

#include "engine/render/image.h"

namespace pixeltale::art {

// The control pad's pictures, drawn in code in the look of the puzzle scene's other controls
// and made once per run (each call after the first hands out the same image).

enum class PadArrow { Left, Right, Up, Down };

// The frosted plus-shaped plate the four keys sit on.
std::shared_ptr<engine::Image> PadPlate(int side);
// A raised key face with a rounded arrow pointing `arrow`.
std::shared_ptr<engine::Image> PadArrowKey(int side, PadArrow arrow);
// What lights up over a held key.
std::shared_ptr<engine::Image> PadKeyHighlight(int side);
// Three cells in a row with an arrow along them: run mode.
std::shared_ptr<engine::Image> RunIcon(int side, engine::Color color);
// Three sliders: the pad's settings.
std::shared_ptr<engine::Image> SlidersIcon(int side, engine::Color color);
// One to three chevrons: slow, normal, fast.
std::shared_ptr<engine::Image> SpeedIcon(int side, int chevrons, engine::Color color);
// A phone with the pad in its lower left or lower right corner.
std::shared_ptr<engine::Image> PadSideIcon(int side, bool bRight, engine::Color color);
// A small plus-shaped pad, for rows that name the pad.
std::shared_ptr<engine::Image> PadIcon(int side, engine::Color color);

}  // namespace pixeltale::art
