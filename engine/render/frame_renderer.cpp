/*
 * Renders a frame by collecting the drawables once and replaying that list for each active camera,
 * then for the overlay. Cameras with a target image get a BeginTarget and EndTarget pair of their
 * own and are sorted ahead of the rest, so those pairs do not nest inside the screen's. The screen
 * is begun once, shared by its cameras and the overlay, and ended last.
 */
#include "engine/render/frame_renderer.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/image.h"
#include "engine/render/render_backend.h"

namespace engine {
namespace {

// Passes commands on, cut to a camera's viewport, so drawables need not know about viewports.
class ViewportClip : public RenderBackend {
 public:
  ViewportClip(RenderBackend& inner, Rect viewportRect) : backend(inner), viewport(viewportRect) {}
  void BeginTarget(Image* target, int width, int height) override { backend.BeginTarget(target, width, height); }
  void Clear(Color color, const Rect* rect) override { backend.Clear(color, rect); }
  void Draw(const DrawCommand& command) override {
    DrawCommand clipped = command;
    // A drawable's own clip can narrow the viewport but not widen it; without one the viewport is
    // the clip.
    clipped.clip = command.bClip ? Intersection(command.clip, viewport) : viewport;
    clipped.bClip = true;
    backend.Draw(clipped);
  }
  void EndTarget() override { backend.EndTarget(); }

 private:
  RenderBackend& backend;
  Rect viewport;
};

bool CameraDraws(const Camera& camera, const CameraDrawable& drawable) {
  if (drawable.Pass() != DrawPass::Cameras) return false;
  // A drawable bound to one camera is refused by the others, even if their masks hold its layer.
  if (const Camera* only = drawable.DrawingCamera()) return only == &camera;
  return camera.DrawsLayer(drawable.Layer());
}

void DrawCamera(const Camera& camera, const std::vector<CameraDrawable*>& drawables, RenderBackend& backend) {
  CameraView view = camera.View();
  // The clear is limited to the viewport, so it leaves alone what earlier cameras drew elsewhere
  // on the same target.
  if (camera.clearFlags == CameraClear::SolidColor) backend.Clear(camera.backgroundColor, &view.viewport);
  ViewportClip clipped(backend, view.viewport);
  for (CameraDrawable* drawable : drawables)
    if (CameraDraws(camera, *drawable)) drawable->Draw(view, clipped);
}

// Whether the camera's own clear replaces every pixel of the screen, which makes clearing the
// screen first pointless.
bool ClearsWholeScreen(const Camera& camera, int screenWidth, int screenHeight) {
  if (camera.clearFlags != CameraClear::SolidColor) return false;
  const Rect area = camera.PixelRect();
  // On a 1920 pixel wide screen, a left-half viewport ends at 960, so the screen still needs its
  // own clear.
  return area.x <= 0 && area.y <= 0 && area.XMax() >= screenWidth && area.YMax() >= screenHeight;
}

std::vector<Camera*> CamerasInDrawingOrder(const World& world) {
  std::vector<Camera*> cameras;
  for (Camera* camera : world.FindAllByType<Camera>())
    if (camera->IsActiveAndEnabled() && !camera->IsDestroying()) cameras.push_back(camera);
  // Image targets first, so the screen's cameras can show what they rendered this frame.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    bool aScreen = !a->targetImage, bScreen = !b->targetImage;
    // When just one of the two draws to the screen, a comes first exactly if b is that one,
    // whatever their depths.
    if (aScreen != bScreen) return bScreen;
    return a->depth < b->depth;
  });
  return cameras;
}

}  // namespace

void RenderWorld(World& world, RenderBackend& backend) {
  std::vector<CameraDrawable*> drawables = CollectDrawOrder(world);
  const Device& device = world.GetServices().device;
  int screenWidth = device.ScreenWidth(), screenHeight = device.ScreenHeight();

  bool bScreenBegun = false;
  // firstCamera: the first to draw on the screen, if any.
  auto beginScreen = [&](const Camera* firstCamera) {
    // Later screen cameras return here; clearing again would wipe what the earlier ones drew.
    if (bScreenBegun) return;
    backend.BeginTarget(nullptr, screenWidth, screenHeight);
    if (!firstCamera || !ClearsWholeScreen(*firstCamera, screenWidth, screenHeight)) backend.Clear(Color::Black());
    bScreenBegun = true;
  };
  for (Camera* camera : CamerasInDrawingOrder(world)) {
    if (camera->targetImage) {
      backend.BeginTarget(camera->targetImage.get(), camera->targetImage->Width(), camera->targetImage->Height());
      DrawCamera(*camera, drawables, backend);
      backend.EndTarget();
    } else {
      beginScreen(camera);
      DrawCamera(*camera, drawables, backend);
    }
  }
  // Does nothing if a camera has begun the screen. Without such a camera it begins and blackens
  // it, so the overlay has a target and the EndTarget below has its match.
  beginScreen(nullptr);

  // The camera pointer and transform keep their defaults, so overlay positions are read as screen
  // pixels.
  CameraView overlay;
  overlay.targetWidth = screenWidth;
  overlay.targetHeight = screenHeight;
  overlay.viewport = {0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
  for (CameraDrawable* drawable : drawables)
    if (drawable->Pass() == DrawPass::Overlay) drawable->Draw(overlay, backend);
  backend.EndTarget();
}

}  // namespace engine
