/*
 * Finds the graphic under a screen point by walking the tree as drawing does, but backwards: last
 * child first, then the node's own components from last to first. Groups and masks gather on the
 * way down as they do for drawing. The layout is not refreshed here, so the answer reflects the
 * last UpdateLayout.
 */
#include "engine/core/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_mask.h"

namespace engine {

namespace {
// Walks the tree in reverse drawing order, so the first graphic hit is the topmost one.
UiGraphic* RaycastSubtree(const Node& node, const Affine2& parentWorld, GroupState group, const Affine2& worldToScreen,
                          Vec2 point) {
  if (!node.ActiveInHierarchy() || node.IsDestroying()) return nullptr;
  Affine2 world = parentWorld * node.LocalMatrix();
  Affine2 toScreen = worldToScreen * world;
  if (const auto* canvasGroup = node.GetComponent<CanvasGroup>(); canvasGroup && canvasGroup->IsActiveAndEnabled())
    group = canvasGroup->Apply(group);
  if (const auto* mask = node.GetComponent<UiMask>(); mask && mask->IsActiveAndEnabled()) {
    Rect window = mask->TargetRect(toScreen);
    // The window's edges count as inside. A point beyond them rules out the whole subtree, not
    // just this node.
    if (point.x < window.x || point.x > window.XMax() || point.y < window.y || point.y > window.YMax()) return nullptr;
  }
  for (int i = node.ChildCount() - 1; i >= 0; --i)
    if (UiGraphic* hit = RaycastSubtree(*node.Child(i), world, group, worldToScreen, point)) return hit;
  // Checked after the children, because a group below that ignores its parents may block raycasts
  // again.
  if (!group.bBlocksRaycasts) return nullptr;
  // A zero determinant, as from a scale of 0, has no inverse, so the point cannot be brought into
  // local space.
  if (toScreen.a * toScreen.d - toScreen.b * toScreen.c == 0) return nullptr;
  Vec2 local = toScreen.Inverse().Apply(point);
  const auto& components = node.Components();
  for (size_t i = components.size(); i-- > 0;) {
    auto* graphic = dynamic_cast<UiGraphic*>(components[i].get());
    if (graphic && graphic->bRaycastTarget && graphic->IsActiveAndEnabled() && graphic->HitTest(local)) return graphic;
  }
  return nullptr;
}
}  // namespace

UiGraphic* Canvas::Raycast(Vec2 screenPoint) const {
  const Node& root = GetNode();
  Affine2 parentWorld = root.Parent() ? root.Parent()->WorldMatrix() : Affine2{};
  return RaycastSubtree(root, parentWorld, GroupState{}, WorldToScreen(), screenPoint);
}

}  // namespace engine
