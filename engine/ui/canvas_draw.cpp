/*
 * Draws a canvas tree depth first, each node's own graphics before its children. Canvas::Draw
 * brings the layout up to date, then starts the walk with the view's viewport as the clip. Group
 * state and clip are passed by value, so what a node changes reaches its subtree but not its
 * siblings.
 */
#include "engine/core/node.h"
#include "engine/render/bounds.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_draw_context.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_mask.h"

namespace engine {

namespace {
struct DrawPassState {
  const CameraView& view;
  RenderBackend& backend;
};

void DrawSubtree(Node& node, const Affine2& parentWorld, GroupState group, Rect clip, const DrawPassState& pass) {
  if (!node.ActiveInHierarchy() || node.IsDestroying()) return;
  Affine2 world = parentWorld * node.LocalMatrix();
  Affine2 toTarget = pass.view.worldToTarget * world;
  if (const auto* canvasGroup = node.GetComponent<CanvasGroup>(); canvasGroup && canvasGroup->IsActiveAndEnabled())
    group = canvasGroup->Apply(group);
  if (const auto* mask = node.GetComponent<UiMask>(); mask && mask->IsActiveAndEnabled()) {
    clip = Intersection(clip, mask->TargetRect(toTarget));
    // Masks only ever shrink the clip, so once it is empty nothing further down could show.
    if (clip.width <= 0 || clip.height <= 0) return;
  }
  // Zero alpha skips just this node's graphics. The children are still visited, since a group that
  // ignores its parents can bring the alpha back.
  if (group.alpha > 0) {
    UiDrawContext context(pass.backend, toTarget, group.alpha, clip);
    const auto& components = node.Components();
    for (size_t i = 0; i < components.size(); ++i)
      if (auto* graphic = dynamic_cast<UiGraphic*>(components[i].get()); graphic && graphic->IsActiveAndEnabled())
        graphic->Draw(context);
  }
  for (int i = 0; i < node.ChildCount(); ++i) DrawSubtree(*node.Child(i), world, group, clip, pass);
}
}  // namespace

void Canvas::Draw(const CameraView& view, RenderBackend& backend) {
  UpdateLayout();
  Node& root = GetNode();
  Affine2 parentWorld = root.Parent() ? root.Parent()->WorldMatrix() : Affine2{};
  DrawSubtree(root, parentWorld, GroupState{}, view.viewport, DrawPassState{view, backend});
}

}  // namespace engine
