/*
 * Builds the textured quads of an interface image from a target area and a sprite's source
 * rectangle, appending them to the caller's list and keeping no state. Simple and filled images go
 * through SubQuad, which cuts the same fractions out of area and source, so the picture stays in
 * place as a fill grows. A radial fill walks the quadrants from its origin, emits full ones whole,
 * clips the partial one to a wedge with ClipHalfPlane and hands that polygon to StripQuads. Sliced
 * images instead pair separate cut positions in the area and in the source.
 */
#include "engine/ui/image_geometry.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
// More strips than this for one quadrant gains nothing visible and costs draw calls.
constexpr int kMaxStrips = 1024;

// The sub-rectangle of `area` from fractions (u0, v0) to (u1, v1), with the matching source.
UiQuad SubQuad(const Rect& area, const Rect& source, float u0, float v0, float u1, float v1) {
  float x0 = area.x + area.width * u0, x1 = area.x + area.width * u1;
  float y0 = area.y + area.height * v0, y1 = area.y + area.height * v1;
  Rect src{source.x + source.width * u0, source.y + source.height * v0, source.width * (u1 - u0),
           source.height * (v1 - v0)};
  return {{Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}}, src};
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Keeps the part of a convex polygon where Cross(edgeDirection, p) >= 0.
std::vector<Vec2> ClipHalfPlane(const std::vector<Vec2>& polygon, Vec2 direction) {
  std::vector<Vec2> out;
  for (size_t i = 0; i < polygon.size(); ++i) {
    // The modulo joins the last corner back to the first, so the closing edge is clipped too.
    Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    float da = Cross(direction, a), db = Cross(direction, b);
    if (da >= 0) out.push_back(a);
    // The ends lie on different sides, so the edge crosses the line and the crossing becomes a new
    // corner. With da = 0.3 and db = -0.1 it lies 0.3 / 0.4 = 0.75 of the way from a to b. The
    // differing signs also keep da - db from being zero.
    if ((da >= 0) != (db >= 0)) out.push_back(Lerp(a, b, da / (da - db)));
  }
  return out;
}

// Vertical strips over a convex polygon given in area fractions (0..1 each way).
void StripQuads(const Rect& area, const Rect& source, const std::vector<Vec2>& polygon, float stripWidth,
                std::vector<UiQuad>& out) {
  // Clipping can leave nothing, a point or a segment, none of which has an area to cover.
  if (polygon.size() < 3) return;
  float minU = 1, maxU = 0;
  for (Vec2 p : polygon) {
    minU = std::min(minU, p.x);
    maxU = std::max(maxU, p.x);
  }
  float widthUnits = (maxU - minU) * area.width;
  // A part 50 units wide with stripWidth 1 gives 50 strips. Above the cap the strips get wider
  // instead of more numerous.
  int strips = std::clamp(static_cast<int>(std::ceil(widthUnits / std::max(stripWidth, 1e-6f))), 1, kMaxStrips);
  float step = (maxU - minU) / strips;
  for (int i = 0; i < strips; ++i) {
    float u0 = minU + step * i, u1 = u0 + step, mid = (u0 + u1) / 2;
    // Starts inverted, so a strip that no edge crosses fails the high > low test below and emits
    // nothing.
    float low = 1, high = 0;
    for (size_t e = 0; e < polygon.size(); ++e) {
      Vec2 a = polygon[e], b = polygon[(e + 1) % polygon.size()];
      // Only edges that reach the strip's middle count, and vertical ones are left out because the
      // division below would be by zero. A corner exactly at mid is seen by both its edges, which
      // does no harm to a minimum and maximum.
      if ((a.x - mid) * (b.x - mid) > 0 || a.x == b.x) continue;
      float y = Lerp(a.y, b.y, (mid - a.x) / (b.x - a.x));
      low = std::min(low, y);
      high = std::max(high, y);
    }
    // The height is sampled at the middle of the strip, so a slanted edge turns into steps one
    // strip wide.
    if (high > low) out.push_back(SubQuad(area, source, u0, low, u1, high));
  }
}

// Degrees counter-clockwise from the rightward direction, as the cosine and sine in RadialQuads
// expect.
float StartAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Bottom: return -90;
    case FillOrigin::Right: return 0;
    case FillOrigin::Top: return 90;
    case FillOrigin::Left: return 180;
  }
  return -90;
}

void RadialQuads(const Rect& area, const Rect& source, const FillSettings& fill, float stripWidth,
                 std::vector<UiQuad>& out) {
  float start = StartAngle(fill.origin);
  float direction = fill.bClockwise ? -1.0f : 1.0f;
  for (int k = 0; k < 4; ++k) {
    // Each quadrant takes a quarter of the amount: 0.6 gives 2.4 quadrants, so covered is 1, 1,
    // 0.4 and then 0, which ends the loop.
    float covered = std::clamp(fill.amount * 4 - k, 0.0f, 1.0f);
    if (covered <= 0) break;
    // The quadrant between angles `from` and `from + 90` counter-clockwise.
    float edge = start + direction * 90 * k;
    // A clockwise quadrant lies before its starting edge. From the bottom, edge is -90 and from is
    // -180, so the index is -2, and adding 4 after the remainder makes it 2, the lower left.
    // Without that addition negative angles would give negative indices.
    float from = fill.bClockwise ? edge - 90 : edge;
    int quadrant = (static_cast<int>(std::lround(from / 90)) % 4 + 4) % 4;
    // Quadrants 0 and 3 are the right half, 0 and 1 the upper half.
    float u0 = (quadrant == 0 || quadrant == 3) ? 0.5f : 0, v0 = quadrant <= 1 ? 0.5f : 0;
    if (covered >= 1) {
      out.push_back(SubQuad(area, source, u0, v0, u0 + 0.5f, v0 + 0.5f));
      continue;
    }
    // Whichever way the fill turns, low stays below high, which the two clips rely on. Clockwise
    // from the bottom with 0.4 of the third quadrant covered, edge is -270, low is -306 and high
    // is -270.
    float low = fill.bClockwise ? edge - 90 * covered : edge;
    float high = fill.bClockwise ? edge : edge + 90 * covered;
    // Angles in the area's own proportions: the centre is (0.5, 0.5), the edges at +-0.5.
    auto along = [](float degrees) { return Vec2{std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)}; };
    // The quadrant is shifted so the centre is at the origin, because ClipHalfPlane cuts along
    // lines through the origin.
    std::vector<Vec2> box{{u0 - 0.5f, v0 - 0.5f}, {u0, v0 - 0.5f}, {u0, v0}, {u0 - 0.5f, v0}};
    box = ClipHalfPlane(box, along(low));
    // Negating the direction keeps the other side, the points clockwise of high. Together the two
    // clips leave the wedge from low to high.
    box = ClipHalfPlane(box, -along(high));
    for (Vec2& p : box) p = p + Vec2{0.5f, 0.5f};
    StripQuads(area, source, box, stripWidth, out);
  }
}
}  // namespace

// The limiting side keeps its full length and the spare room on the other is split by the pivot. A
// 200 by 100 area with aspect 1 and pivot.x 0.5 becomes 100 wide and moves right by 50. Empty
// areas and non-positive aspects return the area unchanged.
Rect FitAspect(const Rect& area, Vec2 pivot, float aspect) {
  if (aspect <= 0 || area.width <= 0 || area.height <= 0) return area;
  Rect fitted = area;
  if (aspect > area.width / area.height) {
    fitted.height = area.width / aspect;
    fitted.y += (area.height - fitted.height) * pivot.y;
  } else {
    fitted.width = area.height * aspect;
    fitted.x += (area.width - fitted.width) * pivot.x;
  }
  return fitted;
}

void SimpleQuads(const Rect& area, const Rect& source, std::vector<UiQuad>& out) {
  out.push_back(SubQuad(area, source, 0, 0, 1, 1));
}

void SlicedQuads(const Rect& area, const Rect& source, const SpriteBorder& border, float pixelsToUnits,
                 bool bFillCenter, std::vector<UiQuad>& out) {
  float left = border.left * pixelsToUnits, right = border.right * pixelsToUnits;
  float bottom = border.bottom * pixelsToUnits, top = border.top * pixelsToUnits;
  // Opposite borders shrink by one factor and keep their ratio: 30 and 30 in a width of 40 become
  // 20 and 20, leaving no centre column. The source cuts below stay unshrunk, so the whole corner
  // picture is still shown, only smaller.
  if (left + right > area.width && left + right > 0) {
    float shrink = area.width / (left + right);
    left *= shrink;
    right *= shrink;
  }
  if (bottom + top > area.height && bottom + top > 0) {
    float shrink = area.height / (bottom + top);
    bottom *= shrink;
    top *= shrink;
  }
  float xs[4] = {area.x, area.x + left, area.XMax() - right, area.XMax()};
  float ys[4] = {area.y, area.y + bottom, area.YMax() - top, area.YMax()};
  float sx[4] = {source.x, source.x + border.left, source.XMax() - border.right, source.XMax()};
  float sy[4] = {source.y, source.y + border.bottom, source.YMax() - border.top, source.YMax()};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !bFillCenter) continue;
      // Columns or rows without extent, from a zero border or a squeezed centre, emit no quad.
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      out.push_back({{Vec2{xs[col], ys[row]}, Vec2{xs[col + 1], ys[row]}, Vec2{xs[col + 1], ys[row + 1]},
                      Vec2{xs[col], ys[row + 1]}},
                     src});
    }
}

void FilledQuads(const Rect& area, const Rect& source, const FillSettings& fill, float stripWidth,
                 std::vector<UiQuad>& out) {
  float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  if (amount <= 0) return;
  switch (fill.method) {
    case FillMethod::Horizontal:
      // Any origin but Right fills from the left, and below any origin but Top fills from the
      // bottom. An amount of 0.25 from the right shows fractions 0.75 to 1 of both area and
      // sprite.
      if (fill.origin == FillOrigin::Right)
        out.push_back(SubQuad(area, source, 1 - amount, 0, 1, 1));
      else
        out.push_back(SubQuad(area, source, 0, 0, amount, 1));
      return;
    case FillMethod::Vertical:
      if (fill.origin == FillOrigin::Top)
        out.push_back(SubQuad(area, source, 0, 1 - amount, 1, 1));
      else
        out.push_back(SubQuad(area, source, 0, 0, 1, amount));
      return;
    case FillMethod::Radial360: {
      FillSettings clamped = fill;
      clamped.amount = amount;
      RadialQuads(area, source, clamped, stripWidth, out);
      return;
    }
  }
}

}  // namespace engine
