#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

enum class ImageType {
  Simple,  // the sprite stretched over the rectangle
  Sliced,  // nine-slice: corners keep their size, for panels and buttons of any size
  Filled,  // part of the sprite by fill amount
};

// A sprite (or, without one, a solid colour) drawn over its rectangle, tinted by `color`.
class UiImage : public UiGraphic {
 public:
  Sprite sprite;
  ImageType type = ImageType::Simple;
  // Simple and filled images: show the whole sprite undistorted inside the rectangle.
  bool bPreserveAspect = false;
  // Sliced images.
  SpriteBorder border;
  float borderScale = 1;  // multiplies the borders' size on screen
  bool bFillCenter = true;
  // Filled images.
  FillMethod fillMethod = FillMethod::Radial360;
  FillOrigin fillOrigin = FillOrigin::Bottom;
  bool bFillClockwise = true;
  float fillAmount = 1;

  // The sprite's size in canvas units: its pixels at Canvas::kReferencePixelsPerUnit pixels
  // per sprite unit.
  Vec2 NativeSize() const;
  // Sizes the rectangle to NativeSize().
  void SetNativeSize();

  void Draw(const UiDrawContext& context) override;

 private:
  std::vector<UiQuad> quads;  // reused between frames
};

}  // namespace engine
