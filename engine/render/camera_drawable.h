#pragma once

#include "engine/core/math.h"

namespace engine {

class Camera;
class RenderBackend;

// What one pass is drawing into: how world units map to target pixels, and where.
struct CameraView {
  const Camera* camera = nullptr;  // null in the overlay pass that follows all cameras
  Affine2 worldToTarget;           // identity in the overlay pass: positions are screen pixels
  float pixelsPerUnit = 1;         // target pixels per world unit (1 in the overlay pass)
  Rect viewport;                   // target pixels this pass covers; nothing is drawn outside
  int targetWidth = 0, targetHeight = 0;

  Vec2 ToTarget(Vec2 worldPoint) const { return worldToTarget.Apply(worldPoint); }
  // An axis-aligned world rectangle in target pixels (cameras do not rotate).
  Rect ToTarget(const Rect& worldRect) const;
};

enum class DrawPass {
  Cameras,  // drawn by each camera whose culling mask holds Layer(), or by DrawingCamera() alone
  Overlay,  // drawn once after every camera, straight onto the screen
};

// Anything the frame renderer draws: sprite renderers, canvases. Implemented by components; the
// frame renderer finds them on nodes active in the hierarchy, skips disabled components, and
// orders them by sorting groups, then SortingOrder(), then tree order.
class CameraDrawable {
 public:
  virtual ~CameraDrawable() = default;
  virtual DrawPass Pass() const { return DrawPass::Cameras; }
  // When set, only this camera draws the drawable, whatever its culling mask says.
  virtual const Camera* DrawingCamera() const { return nullptr; }
  // Culling layer, 0..31.
  virtual int Layer() const { return 0; }
  virtual int SortingOrder() const { return 0; }
  // False when there is nothing to draw right now (no sprite, nested inside another canvas...).
  virtual bool WantsDraw() const { return true; }
  virtual void Draw(const CameraView& view, RenderBackend& backend) = 0;
};

}  // namespace engine
