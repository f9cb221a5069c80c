#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Node;
struct Sprite;

// A rectangular window: everything drawn by renderers on its node and below it in the tree is
// cut to the mask's world rectangle. Masks inside masks clip to the overlap of both. The clip
// is taken when drawing, so moving or rescaling a mask takes effect in the next frame.
class ClipMask : public Component {
 public:
  Rect shape{-0.5f, -0.5f, 1, 1};  // in the node's local units

  void SetShapeFromSprite(const Sprite& sprite);
  // The axis-aligned world box of the shape.
  Rect WorldRect() const;

  // The clip that applies to a renderer on `node`, or none when no enabled mask encloses it.
  static std::optional<Rect> WorldClipFor(const Node& node);
};

}  // namespace engine
