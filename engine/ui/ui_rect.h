#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Canvas;
class Node;

// The rectangle of an interface element, placed relative to its parent's rectangle.
// Anchors are fractions of the parent's rectangle; the element's pivot sits at the anchor
// reference point plus the anchored position, and its size is the anchors' span of the parent
// plus the size delta. Rotation and scale come from the node's transform.
//
// The anchored position is what a layout keeps when the parent's size changes. The node's local
// position follows it; moving the node directly is taken over as a new anchored position, so
// position tweens on the node and anchored-position tweens both work.
class UiRect : public Component {
 public:
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Vec2 Pivot() const { return pivot; }
  Vec2 SizeDelta() const { return sizeDelta; }
  Vec2 AnchoredPosition() const;
  // Each setter keeps the other values and moves the node at once.
  void SetAnchorMin(Vec2 value);
  void SetAnchorMax(Vec2 value);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 value);
  void SetSizeDelta(Vec2 value);
  void SetAnchoredPosition(Vec2 value);
  // Anchors over the whole parent with no margin.
  void Stretch();
  // Sets the size delta that gives this size with the current anchors.
  void SetSize(Vec2 size);

  // Size in canvas units.
  Vec2 Size() const;
  // The rectangle in the node's own space: the pivot is the origin.
  Rect LocalRect() const;
  // World corners: bottom-left, bottom-right, top-right, top-left. On an overlay canvas world
  // units are screen pixels.
  std::array<Vec2, 4> WorldCorners() const;
  std::array<Vec2, 4> ScreenCorners() const;
  // Screen pixels to this node's space; false when the element's transform is degenerate.
  bool ScreenToLocal(Vec2 screenPoint, Vec2& local) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;
  // The node's space to screen pixels.
  Affine2 LocalToScreen() const;

  // The enclosing element's rectangle; null at a canvas root or under a plain node.
  UiRect* ParentRect() const;
  // The outermost canvas above this element (its own when it is a canvas root).
  Canvas* GetCanvas() const;
  bool IsCanvasRoot() const;

  // Moves the node to where its anchors and anchored position put it in the parent's
  // rectangle as it is now. Canvases run this over their tree before drawing and hit testing.
  void ApplyLayout();

 protected:
  void OnCreate() override;

 private:
  friend class Canvas;
  Vec2 AnchorReference() const;
  void AdoptNodePosition() const;

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  mutable Vec2 anchoredPosition;
  // The local position last written to the node, to notice moves made on the node itself.
  mutable Vec2 writtenPosition;
  // Sizes are asked for all the time, each asking up the tree: the parent's rectangle is looked
  // up again only when the node moved to another parent or that rectangle went away.
  mutable const Node* parentSeen = nullptr;
  mutable Handle<UiRect> parentRect;
  Handle<Canvas> ownCanvas;  // set by a canvas on this node
};

}  // namespace engine
