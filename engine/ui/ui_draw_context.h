#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/render/render_backend.h"

namespace engine {

class Image;

// Where and how an interface graphic draws this frame: its node's space mapped to target
// pixels, the canvas groups' alpha and the clip left by the masks above it.
class UiDrawContext {
 public:
  UiDrawContext(RenderBackend& target, const Affine2& toTarget, float groupAlpha, const Rect& clipRect);

  const Affine2& LocalToTarget() const { return localToTarget; }
  // Target pixels per local unit, for rasterising text sharply and sizing fill strips.
  float PixelsPerUnit() const { return pixelsPerUnit; }

  // One quad given in the node's space (bottom-left, bottom-right, top-right, top-left);
  // null image draws a solid quad. Quads wholly outside the clip are skipped.
  void Quad(const Image* image, const Rect& source, const std::array<Vec2, 4>& local, Color tint) const;
  // A command whose corners are in the node's space shifted by `offset` (laid-out text).
  void Command(const DrawCommand& command, Vec2 offset, Color tint) const;

 private:
  void Submit(DrawCommand& command) const;

  RenderBackend& backend;
  Affine2 localToTarget;
  float pixelsPerUnit;
  float alpha;
  Rect clip;
};

}  // namespace engine
