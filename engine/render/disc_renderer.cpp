/*
 * Draws a sprite as an ellipse by slicing it into horizontal strips, one draw command per strip.
 * The vertical extent is measured in target pixels so strips fall on pixel rows; their widths and
 * image regions are then computed in the sprite's local units and mapped back through the same
 * transform.
 */
#include "engine/render/disc_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/render/clip_mask.h"
#include "engine/render/render_backend.h"

namespace engine {

namespace {
// Enough for any screen; a taller disc shares rows between strips.
constexpr int kMostStrips = 2048;
}  // namespace

void DiscRenderer::Draw(const CameraView& view, RenderBackend& backend) {
  Rect local = sprite.LocalBounds();
  if (local.width <= 0 || local.height <= 0) return;
  Affine2 toTarget = view.worldToTarget * GetNode().WorldMatrix();
  // Without rotation the target height does not depend on x, so x = 0 serves for both edges.
  float bottom = toTarget.Apply({0, local.y}).y, top = toTarget.Apply({0, local.YMax()}).y;
  float low = std::min(bottom, top), high = std::max(bottom, top);
  if (high - low <= 0) return;
  int firstRow = static_cast<int>(std::floor(low)), rows = static_cast<int>(std::ceil(high)) - firstRow;
  // Rounds up to stay within the limit: 5000 rows give strips 3 rows tall.
  int rowsPerStrip = std::max(1, (rows + kMostStrips - 1) / kMostStrips);

  DrawCommand command;
  command.image = sprite.image.get();
  command.tint = color;
  if (auto clip = ClipMask::WorldClipFor(GetNode())) {
    command.bClip = true;
    command.clip = view.ToTarget(*clip);
  }
  // Target rows back to the sprite's local height, where the ellipse is a unit circle.
  float toLocalY = local.height / (top - bottom);
  Vec2 centre = local.Center();
  for (int row = firstRow; row < firstRow + rows; row += rowsPerStrip) {
    // The first and last strips are trimmed to the disc's fractional edges.
    float y0 = std::max(static_cast<float>(row), low), y1 = std::min(static_cast<float>(row + rowsPerStrip), high);
    float ly0 = local.y + (y0 - bottom) * toLocalY, ly1 = local.y + (y1 - bottom) * toLocalY;
    // Height of the strip's middle, from -1 to 1 across the ellipse: at t = 0.6 the half width is
    // 0.8 of the full one.
    float t = ((ly0 + ly1) / 2 - centre.y) / (local.height / 2);
    if (t * t >= 1) continue;
    float half = local.width / 2 * std::sqrt(1 - t * t);
    float lx0 = centre.x - half, lx1 = centre.x + half;
    // A negative vertical scale makes ly0 the larger; sorting keeps the source height positive.
    float lyLow = std::min(ly0, ly1), lyHigh = std::max(ly0, ly1);
    const Rect& r = sprite.rect;
    command.source = {r.x + (lx0 - local.x) / local.width * r.width, r.y + (lyLow - local.y) / local.height * r.height,
                      (lx1 - lx0) / local.width * r.width, (lyHigh - lyLow) / local.height * r.height};
    command.corners[0] = toTarget.Apply({lx0, lyLow});
    command.corners[1] = toTarget.Apply({lx1, lyLow});
    command.corners[2] = toTarget.Apply({lx1, lyHigh});
    command.corners[3] = toTarget.Apply({lx0, lyHigh});
    backend.Draw(command);
  }
}

}  // namespace engine
