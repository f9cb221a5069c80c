#pragma once

#include "engine/core/component.h"
#include "engine/render/camera_drawable.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws a sprite cut to the ellipse inscribed in its rectangle: a round window onto an image,
// such as what a camera rendered into a target image. The ellipse goes out as one strip per
// target pixel row (fewer, taller strips on a very tall one), so its edge steps by whole pixels
// and is meant to lie under a frame drawn over it. Every backend draws the same strips. The
// node must not rotate; clip masks above it apply as to sprites.
class DiscRenderer : public Component, public CameraDrawable {
 public:
  Sprite sprite;
  Color color = Color::White();
  int sortingOrder = 0;
  int layer = 0;

  int Layer() const override { return layer; }
  int SortingOrder() const override { return sortingOrder; }
  bool WantsDraw() const override { return sprite && color.a > 0; }
  void Draw(const CameraView& view, RenderBackend& backend) override;
};

}  // namespace engine
