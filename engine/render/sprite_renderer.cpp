/*
 * Turns a sprite into one draw command, its local box carried through the node's world matrix and
 * then the view's matrix into target coordinates.
 */
#include "engine/render/sprite_renderer.h"

#include <utility>

#include "engine/core/node.h"
#include "engine/render/bounds.h"
#include "engine/render/clip_mask.h"
#include "engine/render/render_backend.h"

namespace engine {

Rect SpriteRenderer::WorldBounds() const {
  Vec2 position = GetNode().Position().XY();
  if (!sprite) return {position.x, position.y, 0, 0};
  return TransformedBounds(GetNode().WorldMatrix(), sprite.LocalBounds());
}

void SpriteRenderer::Draw(const CameraView& view, RenderBackend& backend) {
  Rect local = sprite.LocalBounds();
  Affine2 toTarget = view.worldToTarget * GetNode().WorldMatrix();
  DrawCommand command;
  // WantsDraw is false without an image; a null one here would make the software rasterizer paint
  // a solid quad.
  command.image = sprite.image.get();
  command.source = sprite.rect;
  command.tint = color;
  // Corners in source order (bottom-left, bottom-right, top-right, top-left); a flip mirrors
  // which local corner each source corner lands on.
  float left = local.x, right = local.XMax(), bottom = local.y, top = local.YMax();
  // Swapping edges mirrors the picture within the same box, even with an off-centre pivot, so
  // WorldBounds need not look at the flips.
  if (bFlipX) std::swap(left, right);
  if (bFlipY) std::swap(bottom, top);
  command.corners[0] = toTarget.Apply({left, bottom});
  command.corners[1] = toTarget.Apply({right, bottom});
  command.corners[2] = toTarget.Apply({right, top});
  command.corners[3] = toTarget.Apply({left, top});
  if (auto clip = ClipMask::WorldClipFor(GetNode())) {
    command.bClip = true;
    command.clip = view.ToTarget(*clip);
  }
  backend.Draw(command);
}

}  // namespace engine
