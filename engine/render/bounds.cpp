/*
 * Computes axis-aligned boxes from the smallest and largest corner coordinates.
 */
#include "engine/render/bounds.h"

namespace engine {

Rect TransformedBounds(const Affine2& transform, const Rect& rect) {
  Vec2 corners[4] = {transform.Apply({rect.x, rect.y}), transform.Apply({rect.XMax(), rect.y}),
                     transform.Apply({rect.XMax(), rect.YMax()}), transform.Apply({rect.x, rect.YMax()})};
  // Starts from a real corner, since starting from zero would stretch the box to the origin.
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersection(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  // Spans 0 to 2 and 5 to 6 give x0 = 5 and x1 = 2; the width of -3 becomes 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace engine
