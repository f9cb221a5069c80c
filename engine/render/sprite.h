#pragma once

#include <memory>

#include "engine/core/math.h"

namespace engine {

class Image;

// A rectangle of an image placed in the world: `rect` in image pixels (bottom-left origin),
// `pivot` the point of the rectangle (0..1 each way) that sits on the node's position, and
// `pixelsPerUnit` image pixels per world unit. An atlas is several sprites over one image.
struct Sprite {
  std::shared_ptr<Image> image;
  Rect rect;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;

  // The whole image, centred.
  static Sprite FromImage(std::shared_ptr<Image> image, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});
  static Sprite FromRect(std::shared_ptr<Image> image, Rect rect, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});

  explicit operator bool() const { return image != nullptr; }
  // Size in world units at scale 1.
  Vec2 Size() const;
  // The rectangle in the node's local units, the pivot at the origin.
  Rect LocalBounds() const;
};

}  // namespace engine
