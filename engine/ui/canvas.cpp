/*
 * Fits a root canvas to its screen area and lays out the tree below it. UpdateLayout runs Refresh,
 * which sizes, scales and places the root, then walks the nodes parent first, so a child resolves
 * against a rectangle that is already placed. A usable camera switches area, scale, position and
 * draw pass together; without one, all four fall back to plain screen pixels.
 */
#include "engine/ui/canvas.h"

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_layout_controller.h"
#include "engine/ui/ui_rect.h"

namespace engine {

namespace {
void LayoutSubtree(Node& node) {
  if (!node.ActiveInHierarchy() || node.IsDestroying()) return;
  if (auto* rect = node.GetComponent<UiRect>()) rect->ApplyLayout();
  // Index loops: arranging may add children or components.
  const auto& components = node.Components();
  for (size_t i = 0; i < components.size(); ++i)
    if (auto* controller = dynamic_cast<UiLayoutController*>(components[i].get());
        controller && components[i]->IsActiveAndEnabled())
      controller->ArrangeLayout();
  // Children come after the controllers, so the anchors and sizes a controller such as GridLayout
  // writes are in place when each child applies its own layout.
  for (int i = 0; i < node.ChildCount(); ++i) LayoutSubtree(*node.Child(i));
}
}  // namespace

void Canvas::OnCreate() {
  UiRect* rect = GetNode().GetComponent<UiRect>();
  if (!rect) rect = &GetNode().AddComponent<UiRect>();
  rect->ownCanvas = this;
  Refresh();
}

void Canvas::OnEnable() {
  eventSystem = &EventSystem::Of(GetWorld());
  eventSystem->Register(*this);
}

void Canvas::OnDisable() {
  // The event system may be gone before the canvas is disabled, hence the check.
  if (EventSystem* events = eventSystem.Get()) events->Unregister(*this);
}

bool Canvas::IsNested() const {
  for (const Node* n = GetNode().Parent(); n; n = n->Parent())
    if (n->GetComponent<Canvas>()) return true;
  return false;
}

const Camera* Canvas::ActiveCamera() const {
  if (renderMode != CanvasRenderMode::ScreenSpaceCamera) return nullptr;
  const Camera* cam = camera.Get();
  return cam && cam->IsActiveAndEnabled() ? cam : nullptr;
}

DrawPass Canvas::Pass() const { return ActiveCamera() ? DrawPass::Cameras : DrawPass::Overlay; }

float Canvas::ScaleFactor() const {
  const CanvasScaler* scaler = GetNode().GetComponent<CanvasScaler>();
  // An enabled scaler wins over the canvas's own scaleFactor. A result of zero or less becomes 1,
  // because Refresh divides by it.
  float factor = scaler && scaler->Enabled() ? scaler->ScaleFactor() : scaleFactor;
  return factor > 0 ? factor : 1;
}

Rect Canvas::ScreenArea() const {
  if (const Camera* cam = ActiveCamera()) return cam->PixelRect();
  const Device& device = GetWorld().GetServices().device;
  return {0, 0, static_cast<float>(device.ScreenWidth()), static_cast<float>(device.ScreenHeight())};
}

Affine2 Canvas::WorldToScreen() const {
  if (const Camera* cam = ActiveCamera()) return cam->View().worldToTarget;
  return {};
}

void Canvas::Refresh() {
  // A nested canvas keeps the rectangle its parents give it; only the outermost one is fitted to
  // the screen.
  if (IsNested()) return;
  Rect area = ScreenArea();
  float factor = ScaleFactor();
  UiRect& rect = *GetNode().GetComponent<UiRect>();
  rect.SetPivot({0.5f, 0.5f});
  // An area of 1080 x 1920 pixels at factor 2 gives a root of 540 x 960 canvas units.
  rect.SetSizeDelta({area.width / factor, area.height / factor});

  // World units per canvas unit: screen pixels for an overlay, the camera's units otherwise.
  Node& root = GetNode();
  const Camera* cam = ActiveCamera();
  // At factor 2 a canvas unit spans 2 world units in an overlay, but 2 / 100 = 0.02 under a camera
  // with 100 pixels per unit.
  float worldScale = cam ? factor / cam->PixelsPerUnit() : factor;
  Vec2 center = cam ? cam->ScreenToWorldPoint(area.Center()) : area.Center();
  Node* parent = root.Parent();
  // The parent's rotation and scale are cancelled, so the root stands upright at worldScale
  // wherever it hangs in the scene.
  Vec3 parentScale = parent ? parent->WorldScale() : Vec3{1, 1, 1};
  root.SetLocalRotation(parent ? -parent->WorldRotation() : 0);
  root.SetLocalScale({worldScale / parentScale.x, worldScale / parentScale.y, 1});
  root.SetPosition({center, root.Position().z});
}

void Canvas::UpdateLayout() {
  Refresh();
  LayoutSubtree(GetNode());
}

}  // namespace engine
