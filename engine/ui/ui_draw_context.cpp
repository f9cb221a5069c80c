/*
 * Turns quads in a node's space into draw commands in target pixels. Quad and Command each build
 * their own copy, which Submit fades, transforms, culls against the clip and hands to the backend.
 */
#include "engine/ui/ui_draw_context.h"

#include <cmath>

#include "engine/render/bounds.h"

namespace engine {

// The root of the area scale gives one figure for uneven scaling too: 2 by 2 gives 2, 2 by 8 gives
// 4.
UiDrawContext::UiDrawContext(RenderBackend& target, const Affine2& toTarget, float groupAlpha, const Rect& clipRect)
    : backend(target), localToTarget(toTarget),
      pixelsPerUnit(std::sqrt(std::fabs(toTarget.a * toTarget.d - toTarget.b * toTarget.c))), alpha(groupAlpha),
      clip(clipRect) {}

void UiDrawContext::Quad(const Image* image, const Rect& source, const std::array<Vec2, 4>& local, Color tint) const {
  DrawCommand command;
  command.image = image;
  command.source = source;
  for (int i = 0; i < 4; ++i) command.corners[i] = local[i];
  command.tint = tint;
  Submit(command);
}

void UiDrawContext::Command(const DrawCommand& laidOut, Vec2 offset, Color tint) const {
  DrawCommand command = laidOut;
  for (auto& corner : command.corners) corner = corner + offset;
  command.tint = laidOut.tint * tint;
  Submit(command);
}

void UiDrawContext::Submit(DrawCommand& command) const {
  command.tint.a *= alpha;
  if (command.tint.a <= 0) return;
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (auto& corner : command.corners) {
    corner = localToTarget.Apply(corner);
    minX = std::min(minX, corner.x);
    maxX = std::max(maxX, corner.x);
    minY = std::min(minY, corner.y);
    maxY = std::max(maxY, corner.y);
  }
  // Tests the bounding box of the transformed corners, so rotation is covered. Merely touching the
  // clip counts as outside.
  if (maxX <= clip.x || minX >= clip.XMax() || maxY <= clip.y || minY >= clip.YMax()) return;
  command.bClip = true;
  command.clip = clip;
  backend.Draw(command);
}

}  // namespace engine
