/*
 * Draws text in a box centred on its node's origin. Draw picks a raster scale from the size on
 * screen and goes through Relayout, which keeps the last layout while text, settings and scale are
 * unchanged. Bounds reuse the scale of that layout, so asking for them between draws does not
 * force a new one.
 */
#include "engine/render/text/world_label.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/node.h"
#include "engine/render/clip_mask.h"
#include "engine/render/render_backend.h"
#include "engine/render/text/glyph_cache.h"

namespace engine {

const TextLayoutResult& WorldLabel::Relayout(float rasterScale) {
  TextSettings wanted = settings;
  wanted.rasterScale = rasterScale;
  if (!bLaidOut || laidOutText != text || wanted != laidOutSettings) {
    layout.Build(*font, text, wanted);
    font->Publish();
    laidOutText = text;
    laidOutSettings = wanted;
    bLaidOut = true;
  }
  return layout.Result();
}

const TextLayoutResult& WorldLabel::Layout() {
  return Relayout(bLaidOut ? laidOutSettings.rasterScale : settings.rasterScale);
}

Affine2 WorldLabel::BoxToLocal() const {
  Vec2 box = settings.boxSize;
  // Scales, then shifts by half the box: at 100 pixels per unit, the corners of a 200 by 100 box
  // land on (-1, -0.5) and (1, 0.5).
  return {1 / pixelsPerUnit, 0, 0, 1 / pixelsPerUnit, -box.x / 2 / pixelsPerUnit, -box.y / 2 / pixelsPerUnit};
}

Rect WorldLabel::WorldTextBounds() {
  Affine2 toWorld = GetNode().WorldMatrix() * BoxToLocal();
  Vec2 origin = GetNode().WorldMatrix().Apply({0, 0});
  if (!font || text.empty()) return {origin.x, origin.y, 0, 0};
  Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const DrawCommand& glyph : Layout().commands)
    for (Vec2 corner : glyph.corners) {
      Vec2 p = toWorld.Apply(corner);
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
  // Still inverted when there were no quads, as with text of spaces only.
  if (low.x > high.x) return {origin.x, origin.y, 0, 0};
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void WorldLabel::Draw(const CameraView& view, RenderBackend& backend) {
  Affine2 world = GetNode().WorldMatrix();
  // Raster at the size the text is shown, rounded so tiny zoom steps do not re-rasterise.
  float shownScale = std::sqrt(std::abs(world.a * world.d - world.b * world.c)) * view.pixelsPerUnit / pixelsPerUnit;
  // Steps of an eighth: 1.3 becomes 10.4, then 10, then 1.25. The floor also keeps a node scaled
  // to zero from giving a scale of 0.
  float rasterScale = std::max(0.25f, std::round(shownScale * 8) / 8);
  const TextLayoutResult& result = Relayout(rasterScale);

  Affine2 toTarget = view.worldToTarget * world * BoxToLocal();
  auto clip = ClipMask::WorldClipFor(GetNode());
  for (const DrawCommand& glyph : result.commands) {
    // A copy, because the stored quads must stay in box space for later frames that reuse the
    // layout.
    DrawCommand command = glyph;
    for (auto& corner : command.corners) corner = toTarget.Apply(corner);
    if (clip) {
      command.bClip = true;
      command.clip = view.ToTarget(*clip);
    }
    backend.Draw(command);
  }
}

}  // namespace engine
