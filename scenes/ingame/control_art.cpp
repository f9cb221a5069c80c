/*
 * Draws the arrow by measuring, for each pixel, the distance to the nearest of three strokes: an
 * arc and the two sides of its head. Half the stroke width is taken off that distance, and the
 * rest decides the pixel's alpha. The round ends follow from measuring to a single point there.
 */
#include "scenes/ingame/control_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pixeltale::art {

namespace {

float SegmentDistance(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
  engine::Vec2 ab = b - a, ap = p - a;
  // Clamping the projection to 0..1 measures to an end beyond the segment; a and b must differ, as
  // the divisor is their squared distance.
  float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
  return (ap - ab * t).Length();
}

// Distance to the arc of radius r about c from angle `from` to `to` (radians, counter-clockwise).
float ArcDistance(engine::Vec2 p, engine::Vec2 c, float r, float from, float to) {
  engine::Vec2 d = p - c;
  float angle = std::atan2(d.y, d.x);
  // atan2 gives -pi..pi, so angles before `from` move up a turn: with an arc from -pi/3 to pi,
  // -pi/2 becomes 3pi/2, past `to`, and the nearer end counts.
  if (angle < from) angle += 2 * std::numbers::pi_v<float>;
  if (angle <= to) return std::abs(d.Length() - r);
  engine::Vec2 a = c + engine::Vec2{std::cos(from), std::sin(from)} * r;
  engine::Vec2 b = c + engine::Vec2{std::cos(to), std::sin(to)} * r;
  return std::min((p - a).Length(), (p - b).Length());
}

}  // namespace

std::shared_ptr<engine::Image> TurnArrow(int side, float stroke, engine::Color color, bool bMirrored) {
  auto image = std::make_shared<engine::Image>(side, side);
  image->filter = engine::FilterMode::Bilinear;
  const float s = static_cast<float>(side);
  const engine::Vec2 centre{s * 0.54f, s * 0.44f};
  const float radius = s * 0.25f;
  const float pi = std::numbers::pi_v<float>;
  // From below the right side, over the top, to the left end, where the head points down.
  const engine::Vec2 tip{centre.x - radius, centre.y - s * 0.04f};
  const float head = s * 0.15f;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // Mirroring flips the sample, not the shape: at side 64, column 0 reads 63.5.
      float px = bMirrored ? s - (x + 0.5f) : x + 0.5f;
      engine::Vec2 p{px, y + 0.5f};
      float distance = std::min({ArcDistance(p, centre, radius, -pi / 3, pi),
                                 SegmentDistance(p, tip, tip + engine::Vec2{-head, head}),
                                 SegmentDistance(p, tip, tip + engine::Vec2{head, head})}) -
                       stroke / 2;
      float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
      image->SetPixel(x, y, engine::Color32::From(color.WithAlpha(color.a * coverage)));
    }
  image->Apply();
  return image;
}

}  // namespace pixeltale::art
