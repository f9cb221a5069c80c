/*
 * Paints the card behind a stage pixel by pixel. For each pixel it takes the signed distance to a
 * rounded rectangle, once for the card and once for its shadow, turns both into soft coverage,
 * picks the rim, face or tile line colour, and blends the card over the shadow.
 */
#include "scenes/menus/stage_art.h"

#include <algorithm>
#include <cmath>

namespace pixeltale::art {

namespace {

// Signed distance to a rounded rectangle centred in the image, negative inside.
float RoundedDistance(float x, float y, float width, float height, float radius) {
  // In a 100 x 100 box with radius 20, the centre gives qx = qy = -30, so the result is 0 - 30 -
  // 20 = -50, the depth below the nearest edge.
  float qx = std::abs(x - width / 2) - (width / 2 - radius);
  float qy = std::abs(y - height / 2) - (height / 2 - radius);
  float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

}  // namespace

std::shared_ptr<engine::Image> StageSlot(int width, int height, int across, int down, bool bSolved, engine::Color rim) {
  auto image = std::make_shared<engine::Image>(width, height);
  const float radius = 34, rimWidth = bSolved ? 7.0f : 4.0f, shadow = 8;
  const engine::Color face = bSolved ? engine::Color::White() : engine::Lerp(engine::Color::White(), rim, 0.12f);
  const engine::Color edge = bSolved ? rim : engine::Lerp(engine::Color::White(), rim, 0.35f);
  const engine::Color line = engine::Lerp(face, rim, 0.3f);
  const float inner = 28;  // tile lines keep clear of the rim
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float d = RoundedDistance(px, py - shadow / 2, width - 4, height - shadow - 4, radius);
      // The same shape as the card, shifted by `shadow` pixels towards row 0.
      float dShadow = RoundedDistance(px, py + shadow / 2, width - 4, height - shadow - 4, radius);
      // Fades over one pixel across the edge: full cover at d = -0.5, half at 0, none at 0.5.
      float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
      float shade = std::clamp(0.5f - dShadow, 0.0f, 1.0f) * 0.18f;
      engine::Color c = -d < rimWidth ? edge : face;
      bool bLine = false;
      // Starting from 1 draws only the inner cuts: 3 across on 300 pixels gives lines at 100 and
      // 200, and 1 across gives none.
      for (int i = 1; i < across; ++i)
        bLine |= std::abs(px - width * i / static_cast<float>(across)) < 1.5f && py > inner && py < height - inner;
      for (int i = 1; i < down; ++i)
        bLine |= std::abs(py - (shadow + (height - shadow) * i / static_cast<float>(down))) < 1.5f && px > inner &&
                 px < width - inner;
      if (bLine && -d >= rimWidth) c = line;
      // Card over shadow. Under full cover the blend weight cover / a is 1 and only the card's
      // colour shows; where only shadow falls it is 0 and the dark tone remains. Skipping a = 0
      // keeps the division valid.
      float a = cover + shade * (1 - cover);
      if (a <= 0) continue;
      engine::Color tone = engine::Lerp(engine::Color::FromHex(0x1B2140FF), c, cover / a);
      image->SetPixel(x, y, engine::Color32::From(tone.WithAlpha(a)));
    }
  image->filter = engine::FilterMode::Bilinear;
  image->Apply();
  return image;
}

}  // namespace pixeltale::art
