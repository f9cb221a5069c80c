/*
 * Turns a pixel rectangle of an image into a box in world units around a pivot, replacing a zero
 * or negative scale before it can be divided by.
 */
#include "engine/render/sprite.h"

#include "engine/core/log.h"
#include "engine/render/image.h"

namespace engine {

Sprite Sprite::FromImage(std::shared_ptr<Image> image, float pixelsPerUnit, Vec2 pivot) {
  Rect whole{0, 0, image ? static_cast<float>(image->Width()) : 0, image ? static_cast<float>(image->Height()) : 0};
  return FromRect(std::move(image), whole, pixelsPerUnit, pivot);
}

Sprite Sprite::FromRect(std::shared_ptr<Image> image, Rect rect, float pixelsPerUnit, Vec2 pivot) {
  if (pixelsPerUnit <= 0) {
    Log::Warning("Sprite: pixels per unit ", pixelsPerUnit, " is not positive, using 100");
    pixelsPerUnit = 100;
  }
  return {std::move(image), rect, pivot, pixelsPerUnit};
}

Vec2 Sprite::Size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }

Rect Sprite::LocalBounds() const {
  Vec2 size = Size();
  // A 200 x 100 pixel rectangle at 100 per unit with pivot (0.5, 0) starts at (-1, 0) and measures
  // 2 x 1.
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

}  // namespace engine
