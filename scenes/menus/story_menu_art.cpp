/*
 * Draws the menu icons in code instead of loading pictures. Each public function describes its
 * outline as a signed distance in a unit square with y pointing up, and Paint samples that
 * function at the pixel centres and turns the distance into alpha. Shapes are joined with min and
 * cut with max. Because lengths are fractions of the side, an icon keeps its proportions at any
 * image size.
 */
#include "scenes/menus/story_menu_art.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "scenes/menus/menu_widgets.h"

namespace pixeltale::art {

namespace {

constexpr float kPi = 3.14159265f;

// The half sizes include the corner radius, so the radius must not exceed either of them. Outside,
// the hypot term gives the distance; inside, the min term gives the negative depth to the nearest
// edge.
float RoundedBox(float x, float y, float cx, float cy, float halfW, float halfH, float radius) {
  float qx = std::abs(x - cx) - (halfW - radius), qy = std::abs(y - cy) - (halfH - radius);
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Paints every pixel by a signed distance (negative inside), antialiased over one pixel.
std::shared_ptr<engine::Image> Paint(int side, const std::function<float(float, float)>& distance, engine::Color color,
                                     const std::function<float(float, float)>& rim = {}, engine::Color rimColor = {}) {
  auto image = std::make_shared<engine::Image>(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      float px = (x + 0.5f) / side, py = (y + 0.5f) / side;
      // Scaling by side turns the distance into pixels: the outline itself gets alpha 0.5, and
      // half a pixel inwards gets 1.
      float inside = std::clamp(0.5f - distance(px, py) * side, 0.0f, 1.0f);
      float outer = rim ? std::clamp(0.5f - rim(px, py) * side, 0.0f, 1.0f) : 0.0f;
      float a = std::max(inside, outer);
      // Also keeps the division by a below from meeting zero.
      if (a <= 0) continue;
      engine::Color c = rim ? engine::Lerp(rimColor, color, a > 0 ? inside / a : 0) : color;
      image->SetPixel(x, y, engine::Color32::From(c.WithAlpha(a)));
    }
  image->filter = engine::FilterMode::Bilinear;
  image->Apply();
  return image;
}

float StarDistance(float x, float y, float cx, float cy, float outerR, float innerR) {
  // Distance to a five-pointed star, by the polygon's edges in polar sectors.
  float dx = x - cx, dy = y - cy;
  float angle = std::atan2(dx, dy);
  float sector = 2 * kPi / 5;
  // Folds the angle into -36 to 36 degrees around the nearest tip, so one edge serves for the
  // whole star. At 80 degrees the result is 8, past the tip at 72. The added 4 pi keeps fmod's
  // argument positive.
  float a = std::fmod(angle + sector / 2 + 4 * kPi, sector) - sector / 2;
  float r = std::hypot(dx, dy);
  float px = r * std::cos(a), py = r * std::abs(std::sin(a));
  // Edge from the tip (outerR, 0) to the inner vertex at half a sector.
  float ix = innerR * std::cos(sector / 2), iy = innerR * std::sin(sector / 2);
  float ex = ix - outerR, ey = iy;
  float t = std::clamp(((px - outerR) * ex + py * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
  float d = std::hypot(px - outerR - t * ex, py - t * ey);
  // Positive on the centre's side of the edge, which makes the distance negative inside.
  float cross = ex * py - ey * (px - outerR);
  return cross > 0 ? -d : d;
}

}  // namespace

std::shared_ptr<engine::Image> Padlock(int side) {
  auto shape = [](float x, float y) {
    float body = RoundedBox(x, y, 0.5f, 0.34f, 0.3f, 0.22f, 0.06f);
    // The shackle: a half ring over the body, its legs reaching down into it.
    float shackle = y >= 0.6f ? std::abs(std::hypot(x - 0.5f, y - 0.6f) - 0.17f) - 0.05f
                              : std::hypot(std::abs(x - 0.5f) - 0.17f, std::max(0.0f, 0.45f - y)) - 0.05f;
    float keyhole = std::hypot(x - 0.5f, y - 0.37f) - 0.05f;
    // The max with the negated keyhole cuts the hole out of the body before the shackle is joined
    // on.
    return std::min(std::max(body, -keyhole), shackle);
  };
  return Paint(side, shape, pixeltale::menus::kMuted);
}

std::shared_ptr<engine::Image> NewStar(int side) {
  return Paint(
      side, [](float x, float y) { return StarDistance(x, y, 0.5f, 0.47f, 0.38f, 0.17f); }, pixeltale::menus::kAccent,
      [](float x, float y) { return StarDistance(x, y, 0.5f, 0.47f, 0.38f, 0.17f) - 0.07f; }, engine::Color::White());
}

std::shared_ptr<engine::Image> EpisodeFrame(int side, float radius, float stroke) {
  // Both measures come in pixels. The band reaches s to either side of a line inset by s, so a
  // stroke of 3 covers the outer 6 pixels.
  const float r = radius / side, s = stroke / side;
  return Paint(
      side, [r, s](float x, float y) { return std::abs(RoundedBox(x, y, 0.5f, 0.5f, 0.5f - s, 0.5f - s, r)) - s; },
      engine::Color::White());
}

std::shared_ptr<engine::Image> Book(int side) {
  auto shape = [](float x, float y) {
    // Two pages leaning from the spine, with a gap along it.
    float lift = std::abs(x - 0.5f) * 0.25f;
    // Taking the lift from y raises the outer edges. The pages end at x 0.49 and 0.51, which
    // leaves the gap.
    float left = RoundedBox(x, y - lift, 0.3f, 0.5f, 0.19f, 0.28f, 0.04f);
    float right = RoundedBox(x, y - lift, 0.7f, 0.5f, 0.19f, 0.28f, 0.04f);
    return std::min(left, right);
  };
  return Paint(side, shape, engine::Color::White());
}

}  // namespace pixeltale::art
