/*
 * Turns a sprite and its fill settings into quads laid over the node's rectangle, then draws them
 * with one tint. Without a sprite the image pointer is null, which draws solid colour.
 */
#include "engine/ui/ui_image.h"

#include "engine/render/image.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_draw_context.h"
#include "engine/ui/ui_rect.h"

namespace engine {

Vec2 UiImage::NativeSize() const {
  if (!sprite || sprite.pixelsPerUnit <= 0) return {};
  // A sprite with half the reference density comes out at twice its pixel size in canvas units.
  float unitsPerPixel = Canvas::kReferencePixelsPerUnit / sprite.pixelsPerUnit;
  return {sprite.rect.width * unitsPerPixel, sprite.rect.height * unitsPerPixel};
}

void UiImage::SetNativeSize() {
  if (sprite) GetUiRect().SetSize(NativeSize());
}

void UiImage::Draw(const UiDrawContext& context) {
  UiRect& rect = GetUiRect();
  Rect area = rect.LocalRect();
  if (area.width <= 0 || area.height <= 0) return;
  Rect source = sprite ? sprite.rect : Rect{0, 0, 1, 1};
  // Sliced images are left out because their borders already keep the corners' size while the
  // middle stretches.
  if (bPreserveAspect && sprite && type != ImageType::Sliced && source.height > 0)
    area = FitAspect(area, rect.Pivot(), source.width / source.height);

  quads.clear();
  switch (type) {
    case ImageType::Simple:
      SimpleQuads(area, source, quads);
      break;
    case ImageType::Sliced: {
      float unitsPerPixel = sprite && sprite.pixelsPerUnit > 0 ? Canvas::kReferencePixelsPerUnit / sprite.pixelsPerUnit : 1;
      SlicedQuads(area, source, border, unitsPerPixel * borderScale, bFillCenter, quads);
      break;
    }
    case ImageType::Filled: {
      // One target pixel in local units: at 2 pixels per unit a strip is 0.5 wide.
      float stripWidth = context.PixelsPerUnit() > 0 ? 1 / context.PixelsPerUnit() : 1;
      FilledQuads(area, source, {fillMethod, fillOrigin, bFillClockwise, fillAmount}, stripWidth, quads);
      break;
    }
  }
  const Image* image = sprite.image.get();
  Color tint = DrawColor();
  for (const UiQuad& quad : quads) context.Quad(image, quad.source, quad.corners, tint);
}

}  // namespace engine
