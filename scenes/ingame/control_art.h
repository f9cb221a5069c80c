#pragma once

#include <memory>

#include "engine/render/image.h"

namespace pixeltale::art {

// A curved arrow turning back to the left (undo), or mirrored to the right (redo), as a
// round-capped stroke of `color` on a transparent square.
std::shared_ptr<engine::Image> TurnArrow(int side, float stroke, engine::Color color, bool bMirrored);

}  // namespace pixeltale::art
