#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// One textured quad of an interface image: corners in the node's space (bottom-left,
// bottom-right, top-right, top-left) and the image pixels they show.
struct UiQuad {
  std::array<Vec2, 4> corners;
  Rect source;
};

// Nine-slice borders in sprite pixels: the corners keep their size, the edges stretch one way
// and the centre both ways.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsEmpty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the fill starts: horizontal fills from the left or right, vertical from the bottom or
// top, radial fills from the direction of that edge as seen from the centre.
enum class FillOrigin { Bottom, Right, Top, Left };

struct FillSettings {
  FillMethod method = FillMethod::Radial360;
  FillOrigin origin = FillOrigin::Bottom;
  bool bClockwise = true;
  float amount = 1;  // 0..1
};

// The part of `area` that shows a sprite of this aspect (width / height) whole, keeping the
// pivot point where it is.
Rect FitAspect(const Rect& area, Vec2 pivot, float aspect);

void SimpleQuads(const Rect& area, const Rect& source, std::vector<UiQuad>& out);
// `pixelsToUnits` turns border pixels into local units; borders wider than the area shrink.
void SlicedQuads(const Rect& area, const Rect& source, const SpriteBorder& border, float pixelsToUnits,
                 bool bFillCenter, std::vector<UiQuad>& out);
// Radial fills are cut into whole quadrants plus strips `stripWidth` wide (one target pixel)
// along the partly filled quadrant, so every quad stays a sub-rectangle of the sprite.
void FilledQuads(const Rect& area, const Rect& source, const FillSettings& fill, float stripWidth,
                 std::vector<UiQuad>& out);

}  // namespace engine
