#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/image_geometry.h"

namespace engine {

// A generated sprite with the nine-slice border that keeps its corners round at any size.
struct ShapeSprite {
  Sprite sprite;
  SpriteBorder border;
};

// Anti-aliased white shapes drawn in code, to be tinted by the image or renderer that shows
// them: panels, buttons, toggles, dots. Sizes are pixels; the sprites use 100 pixels per unit
// and bilinear filtering, so they stay smooth when scaled.
namespace ShapeSprites {

ShapeSprite RoundedRect(int width, int height, float radius);
// Only the rim, `thickness` pixels wide, inside the shape's edge.
ShapeSprite RoundedRectOutline(int width, int height, float radius, float thickness);
// A rounded rectangle whose alpha fades out over `softness` pixels around it: drop shadows
// and glows. The image is larger than the shape by the softness on every side.
ShapeSprite SoftRoundedRect(int width, int height, float radius, float softness);
Sprite Circle(int diameter);
Sprite Ring(int diameter, float thickness);
// A circle that fades from opaque at the centre to clear at the rim.
Sprite SoftCircle(int diameter);
// A tall strip from `bottom` to `top`, for backgrounds stretched over a rectangle.
Sprite VerticalGradient(Color bottom, Color top, int height = 256);

}  // namespace ShapeSprites

}  // namespace engine
