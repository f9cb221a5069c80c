#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace pixeltale::art {

// Small images drawn in code for the scenes: anti-aliased marks in straight alpha. Plain shapes
// (rounded rectangles, circles, gradients) come from engine::ShapeSprites.
std::shared_ptr<engine::Image> SolidPixel();
// An X of the given stroke width on a transparent square.
std::shared_ptr<engine::Image> CrossMark(int side, float stroke, engine::Color color);
// A left-pointing chevron, for back buttons.
std::shared_ptr<engine::Image> Chevron(int side, float stroke, engine::Color color);
std::shared_ptr<engine::Image> Heart(int side, engine::Color fill, engine::Color shine, bool bBroken);

}  // namespace pixeltale::art
