#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Image;

// Rules the GPU backends (the desktop's SDL renderer, the browser's WebGL) share, so both draw
// what the software rasteriser draws.

// The target's pixels whose centres lie in `area` (target pixels, origin bottom-left), clamped to
// the target; empty (zero width or height) when none do.
RectInt CoveredPixels(const Rect& area, int targetWidth, int targetHeight);

// The part of an image to upload into a texture that holds version `heldVersion` of it: the region
// of the latest Apply when the texture is one version behind, else all of it, clamped to the image.
RectInt RegionToUpload(const Image& image, uint64_t heldVersion);

// Frames a texture may go undrawn before it is given back: about ten seconds at 60 fps, long
// enough that a screen flipping between two states keeps both.
inline constexpr uint64_t kTextureFramesBeforeRelease = 600;

}  // namespace engine
