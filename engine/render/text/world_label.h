#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/render/camera_drawable.h"
#include "engine/render/text/text_layout.h"

namespace engine {

class GlyphCache;

// Text drawn in the world like a sprite: sorted by order, clipped by the masks above it. Its box
// is measured in pixels at `pixelsPerUnit` pixels per world unit and centred on the node.
class WorldLabel : public Component, public CameraDrawable {
 public:
  GlyphCache* font = nullptr;
  std::string text;
  TextSettings settings;
  float pixelsPerUnit = 100;
  int sortingOrder = 0;
  int layer = 0;

  // The laid-out text at the raster scale it was last drawn with.
  const TextLayoutResult& Layout();
  // The world rectangle the laid-out glyphs cover; empty (zero size, at the node) without text.
  Rect WorldTextBounds();

  int Layer() const override { return layer; }
  int SortingOrder() const override { return sortingOrder; }
  bool WantsDraw() const override { return font && !text.empty() && settings.color.a > 0; }
  void Draw(const CameraView& view, RenderBackend& backend) override;

 private:
  // Box units (origin at the box's lower-left corner) to the node's local space.
  Affine2 BoxToLocal() const;
  const TextLayoutResult& Relayout(float rasterScale);

  TextLayout layout;
  std::string laidOutText;
  TextSettings laidOutSettings;
  bool bLaidOut = false;
};

}  // namespace engine
