/*
 * Draws small interface images pixel by pixel. Crosses and chevrons share one painter that turns
 * the distance to two line segments into coverage, while the heart counts samples inside a curve;
 * both store coverage in the alpha. Except for the solid pixel, the images go through the cache,
 * so equal requests share one image.
 */
#include "scenes/common/procedural_images.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "scenes/common/image_cache.h"

namespace pixeltale::art {

namespace {

float Coverage(float signedDistance) { return std::clamp(0.5f - signedDistance, 0.0f, 1.0f); }

float SegmentDistance(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
  engine::Vec2 ab = b - a, ap = p - a;
  // Clamping t to the segment is what rounds the stroke ends. The points a and b must differ, or
  // this divides zero by zero.
  float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
  return (ap - ab * t).Length();
}

void Put(engine::Image& image, int x, int y, engine::Color color, float coverage) {
  image.SetPixel(x, y, engine::Color32::From(color.WithAlpha(color.a * coverage)));
}

using Segment = std::pair<engine::Vec2, engine::Vec2>;

// Two round-capped strokes on a transparent square: the shape of crosses and chevrons.
std::shared_ptr<engine::Image> TwoStrokes(int side, float stroke, engine::Color color, Segment first, Segment second) {
  auto image = std::make_shared<engine::Image>(side, side);
  image->filter = engine::FilterMode::Bilinear;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      engine::Vec2 p{x + 0.5f, y + 0.5f};
      float distance = std::min(SegmentDistance(p, first.first, first.second),
                                SegmentDistance(p, second.first, second.second)) - stroke / 2;
      Put(*image, x, y, color, Coverage(distance));
    }
  image->Apply();
  return image;
}

}  // namespace

std::shared_ptr<engine::Image> SolidPixel() {
  auto image = std::make_shared<engine::Image>(1, 1, engine::Color32{255, 255, 255, 255});
  image->Apply();
  return image;
}

std::shared_ptr<engine::Image> CrossMark(int side, float stroke, engine::Color color) {
  return Cached(ArtKey("cross mark", side, stroke, color), [=] {
    float inset = side * 0.24f;
    return TwoStrokes(side, stroke, color, {{inset, inset}, {side - inset, side - inset}},
                      {{inset, side - inset}, {side - inset, inset}});
  });
}

std::shared_ptr<engine::Image> Chevron(int side, float stroke, engine::Color color) {
  return Cached(ArtKey("chevron", side, stroke, color), [=] {
    // At side 100 the tip is at (32, 50) and the arms end at (64, 82) and (64, 18).
    engine::Vec2 tip{side * 0.32f, side * 0.5f};
    return TwoStrokes(side, stroke, color, {tip, {side * 0.64f, side * 0.82f}}, {tip, {side * 0.64f, side * 0.18f}});
  });
}

std::shared_ptr<engine::Image> Heart(int side, engine::Color fill, engine::Color shine, bool bBroken) {
  // The key must name every value the drawing uses, or two different hearts would share one image.
  return Cached(ArtKey("heart", side, fill, shine, bBroken), [=] {
    auto image = std::make_shared<engine::Image>(side, side);
    image->filter = engine::FilterMode::Bilinear;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        // The classic implicit heart, (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, sampled 4x4 per pixel.
        float covered = 0, shone = 0;
        for (int sy = 0; sy < 4; ++sy)
          for (int sx = 0; sx < 4; ++sx) {
            // Across the square u runs from -1.3 to 1.3 and v from -1.17 to 1.43, which leaves a
            // margin around the curve.
            float u = ((x + (sx + 0.5f) / 4) / side - 0.5f) * 2.6f;
            float v = ((y + (sy + 0.5f) / 4) / side - 0.45f) * 2.6f;
            float q = u * u + v * v - 1;
            bool inside = q * q * q - u * u * v * v * v <= 0;
            // The crack is a wavy strip 0.18 wide, cut per sample so that its edges are smoothed
            // like the outline.
            if (bBroken && std::abs(u - 0.25f * std::sin(v * 6)) < 0.09f) inside = false;
            if (!inside) continue;
            covered += 1;
            if ((u + 0.45f) * (u + 0.45f) + (v - 0.45f) * (v - 0.45f) < 0.02f) shone += 1;
          }
        covered /= 16;
        shone /= 16;
        // The shine is a share of the covered samples, not of all 16: with 8 inside and 4 of them
        // shining, the colour is mixed half and half and the alpha is 0.5. The check avoids
        // dividing by zero on empty pixels.
        engine::Color c = engine::Lerp(fill, shine, covered > 0 ? shone / covered : 0);
        Put(*image, x, y, c, covered);
      }
    image->Apply();
    return image;
  });
}

}  // namespace pixeltale::art
