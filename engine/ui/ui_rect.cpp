/*
 * Keeps two records of an element's place in step: the offset from its anchor reference point and
 * the node's local position. A setter first adopts any move made on the node, then changes its
 * value, then ApplyLayout writes the node. Sizes and reference points are worked out on demand up
 * the chain of parents, so a parent's new size shows at the next call, but a child's node moves
 * only when its own ApplyLayout runs.
 */
#include "engine/ui/ui_rect.h"

#include "engine/core/node.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

void UiRect::OnCreate() {
  // Takes the offset from where the node already stands, so adding the component does not move it.
  writtenPosition = GetNode().LocalPosition().XY();
  anchoredPosition = writtenPosition - AnchorReference();
}

UiRect* UiRect::ParentRect() const {
  if (IsCanvasRoot()) return nullptr;
  Node* parent = GetNode().Parent();
  // An empty handle also leads to a new lookup, so a rectangle added to the same parent later is
  // still found.
  if (parent != parentSeen || !parentRect) {
    parentSeen = parent;
    parentRect = parent ? parent->GetComponent<UiRect>() : nullptr;
  }
  return parentRect.Get();
}

bool UiRect::IsCanvasRoot() const {
  const Canvas* canvas = ownCanvas.Get();
  // A canvas being destroyed no longer counts, so the element goes back to being placed by its
  // parent.
  return canvas && !canvas->IsDestroying() && !canvas->IsNested();
}

Canvas* UiRect::GetCanvas() const {
  Canvas* outermost = nullptr;
  for (const Node* n = &GetNode(); n; n = n->Parent())
    if (auto* canvas = n->GetComponent<Canvas>()) outermost = canvas;
  return outermost;
}

Vec2 UiRect::Size() const {
  // Stretched anchors (0 to 1) in a parent 200 wide with a delta of -20 give a width of 180.
  if (const UiRect* parent = ParentRect()) return Mul(anchorMax - anchorMin, parent->Size()) + sizeDelta;
  return sizeDelta;
}

Rect UiRect::LocalRect() const {
  Vec2 size = Size();
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 UiRect::AnchorReference() const {
  const UiRect* parent = ParentRect();
  if (!parent) return {};
  Rect area = parent->LocalRect();
  // The pivot picks the point within the anchors' span: anchors 0.2 and 0.6 with pivot 0.5 give
  // 0.4 of the parent's width.
  Vec2 anchorPoint = anchorMin + Mul(anchorMax - anchorMin, pivot);
  return Vec2{area.x, area.y} + Mul(anchorPoint, {area.width, area.height});
}

void UiRect::AdoptNodePosition() const {
  Vec2 now = GetNode().LocalPosition().XY();
  // A parent's resize leaves the node at the written position, so the offset survives it; only a
  // move made on the node gets past this line.
  if (now == writtenPosition) return;
  anchoredPosition = now - AnchorReference();
  writtenPosition = now;
}

Vec2 UiRect::AnchoredPosition() const {
  AdoptNodePosition();
  return anchoredPosition;
}

void UiRect::ApplyLayout() {
  if (IsCanvasRoot()) return;
  AdoptNodePosition();
  Vec2 target = AnchorReference() + anchoredPosition;
  if (target == writtenPosition) return;
  Vec3 local = GetNode().LocalPosition();
  GetNode().SetLocalPosition({target, local.z});
  writtenPosition = target;
}

void UiRect::SetAnchorMin(Vec2 value) { SetAnchors(value, anchorMax); }
void UiRect::SetAnchorMax(Vec2 value) { SetAnchors(anchorMin, value); }

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  // Must run before the anchors change: a pending move is measured from the old reference point.
  AdoptNodePosition();
  anchorMin = min;
  anchorMax = max;
  ApplyLayout();
}

void UiRect::SetPivot(Vec2 value) {
  AdoptNodePosition();
  pivot = value;
  ApplyLayout();
}

void UiRect::SetSizeDelta(Vec2 value) {
  AdoptNodePosition();
  sizeDelta = value;
  ApplyLayout();
}

void UiRect::SetAnchoredPosition(Vec2 value) {
  AdoptNodePosition();
  anchoredPosition = value;
  ApplyLayout();
}

void UiRect::Stretch() {
  AdoptNodePosition();
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
  ApplyLayout();
}

void UiRect::SetSize(Vec2 size) {
  const UiRect* parent = ParentRect();
  // Undoes the sum in Size: for a span of 200, a wanted size of 150 gives a delta of -50.
  Vec2 span = parent ? Mul(anchorMax - anchorMin, parent->Size()) : Vec2{};
  SetSizeDelta(size - span);
}

Affine2 UiRect::LocalToScreen() const {
  const Canvas* canvas = GetCanvas();
  Affine2 toScreen = canvas ? canvas->WorldToScreen() : Affine2{};
  return toScreen * GetNode().WorldMatrix();
}

std::array<Vec2, 4> UiRect::WorldCorners() const {
  Rect r = LocalRect();
  Affine2 m = GetNode().WorldMatrix();
  return {m.Apply({r.x, r.y}), m.Apply({r.XMax(), r.y}), m.Apply({r.XMax(), r.YMax()}), m.Apply({r.x, r.YMax()})};
}

std::array<Vec2, 4> UiRect::ScreenCorners() const {
  Rect r = LocalRect();
  Affine2 m = LocalToScreen();
  return {m.Apply({r.x, r.y}), m.Apply({r.XMax(), r.y}), m.Apply({r.XMax(), r.YMax()}), m.Apply({r.x, r.YMax()})};
}

bool UiRect::ScreenToLocal(Vec2 screenPoint, Vec2& local) const {
  Affine2 m = LocalToScreen();
  // A zero determinant, as from a zero scale, has no inverse; the output is left untouched.
  if (m.a * m.d - m.b * m.c == 0) return false;
  local = m.Inverse().Apply(screenPoint);
  return true;
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) const {
  Vec2 local;
  if (!ScreenToLocal(screenPoint, local)) return false;
  Rect r = LocalRect();
  // Inclusive on every edge, so a point on a shared border belongs to the element on top.
  return local.x >= r.x && local.x <= r.XMax() && local.y >= r.y && local.y <= r.YMax();
}

}  // namespace engine
