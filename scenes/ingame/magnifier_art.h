#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace pixeltale::art {

// The magnifier's glass and handle, drawn at one pixel density: a rounded navy rim lit from the
// upper left around a faintly tinted lens with a soft highlight, and a coral grip on a navy
// collar leaving the rim towards the lower right, each with a soft shadow. Made once per run.
struct MagnifierArt {
  std::shared_ptr<engine::Image> glass;   // centred on the lens
  std::shared_ptr<engine::Image> handle;  // its centre lies `handleCentre` from the lens centre
  float innerRadius = 0;                  // pixels: the lens inside the rim
  float outerRadius = 0;                  // pixels: the rim's outer edge
  engine::Vec2 handleCentre;              // pixels
};

// `side` is the glass image's width and height in pixels.
const MagnifierArt& Magnifier(int side);

// A white magnifier glyph on a transparent square, for the option row.
std::shared_ptr<engine::Image> MagnifierIcon(int side);

}  // namespace pixeltale::art
