#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace pixeltale::art {

// The background of a stage slot, width x height pixels: a rounded card whose faint lines show
// how the picture is cut into across x down tiles. A solved card is white with a coloured rim,
// an unsolved one a soft tint of the same colour.
std::shared_ptr<engine::Image> StageSlot(int width, int height, int across, int down, bool bSolved, engine::Color rim);

}  // namespace pixeltale::art
