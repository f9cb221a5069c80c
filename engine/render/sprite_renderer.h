#pragma once

#include "engine/core/component.h"
#include "engine/render/camera_drawable.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws a sprite at its node, tinted by `color`, clipped by the masks above it in the tree.
class SpriteRenderer : public Component, public CameraDrawable {
 public:
  Sprite sprite;
  Color color = Color::White();
  int sortingOrder = 0;
  int layer = 0;
  bool bFlipX = false;
  bool bFlipY = false;

  // The axis-aligned world box of the drawn sprite; empty at the node without a sprite.
  Rect WorldBounds() const;

  int Layer() const override { return layer; }
  int SortingOrder() const override { return sortingOrder; }
  bool WantsDraw() const override { return sprite && color.a > 0; }
  void Draw(const CameraView& view, RenderBackend& backend) override;
};

}  // namespace engine
