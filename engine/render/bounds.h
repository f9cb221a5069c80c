#pragma once

#include "engine/core/math.h"

namespace engine {

// The axis-aligned box around a rectangle mapped through a transform.
Rect TransformedBounds(const Affine2& transform, const Rect& rect);
// The overlap of two rectangles; zero width or height when they do not meet.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace engine
