/*
 * Works out the world rectangle that drawing on a node is cut to, by intersecting the masks found
 * from that node up to its root.
 */
#include "engine/render/clip_mask.h"

#include "engine/core/node.h"
#include "engine/render/bounds.h"
#include "engine/render/sprite.h"

namespace engine {

void ClipMask::SetShapeFromSprite(const Sprite& sprite) { shape = sprite.LocalBounds(); }

Rect ClipMask::WorldRect() const { return TransformedBounds(GetNode().WorldMatrix(), shape); }

std::optional<Rect> ClipMask::WorldClipFor(const Node& node) {
  std::optional<Rect> clip;
  // The walk starts at the node itself, so a mask also clips renderers beside it.
  for (const Node* n = &node; n; n = n->Parent())
    for (const auto& component : n->Components())
      if (auto* mask = dynamic_cast<const ClipMask*>(component.get()); mask && mask->Enabled() && !mask->IsDestroying())
        clip = clip ? Intersection(*clip, mask->WorldRect()) : mask->WorldRect();
  return clip;
}

}  // namespace engine
