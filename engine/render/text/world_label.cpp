#include "engine/render/text/world_label.h"

#include <cmath>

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

void WorldLabel::Draw(const CameraView& view, RenderBackend& backend) {
  Affine2 world = GetNode().WorldMatrix();
  // Raster at the size the text is shown, rounded so tiny zoom steps do not re-rasterise.
  float shownScale = std::sqrt(std::abs(world.a * world.d - world.b * world.c)) * view.pixelsPerUnit / pixelsPerUnit;
  float rasterScale = std::max(0.25f, std::round(shownScale * 8) / 8);
  const TextLayoutResult& result = Relayout(rasterScale);

  Vec2 box = settings.boxSize;
  Affine2 boxToLocal{1 / pixelsPerUnit, 0, 0, 1 / pixelsPerUnit, -box.x / 2 / pixelsPerUnit, -box.y / 2 / pixelsPerUnit};
  Affine2 toTarget = view.worldToTarget * world * boxToLocal;
  auto clip = ClipMask::WorldClipFor(GetNode());
  for (const DrawCommand& glyph : result.commands) {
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
