/*
 * Maps between world units and target pixels for an orthographic camera. The viewport, given in
 * fractions of the target image or screen, becomes a pixel rectangle, whose height together with
 * orthographicSize sets the scale. View combines scale and centre into one transform that both
 * point conversions use. Results are worked out on each call, so they follow changes to the node,
 * viewport or target at once.
 */
#include "engine/render/camera.h"

#include "engine/core/device.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/image.h"

namespace engine {
namespace {
// Keeps the projection finite when a scene sets a size of zero.
constexpr float kSmallestSize = 1e-4f;
}  // namespace

int Camera::TargetWidth() const {
  return targetImage ? targetImage->Width() : GetWorld().GetServices().device.ScreenWidth();
}

int Camera::TargetHeight() const {
  return targetImage ? targetImage->Height() : GetWorld().GetServices().device.ScreenHeight();
}

Rect Camera::PixelRect() const {
  float w = static_cast<float>(TargetWidth()), h = static_cast<float>(TargetHeight());
  return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

float Camera::Aspect() const {
  Rect pixels = PixelRect();
  return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

float Camera::PixelsPerUnit() const {
  // orthographicSize is half the visible height: 600 pixels at size 3 give 600 / 6 = 100 pixels
  // per unit.
  return PixelRect().height / (2 * std::max(orthographicSize, kSmallestSize));
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return View().ToTarget(world); }

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const { return View().worldToTarget.Inverse().Apply(screen); }

Rect Camera::WorldView() const {
  Vec2 centre = GetNode().Position().XY();
  float halfHeight = std::max(orthographicSize, kSmallestSize), halfWidth = halfHeight * Aspect();
  return {centre.x - halfWidth, centre.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

CameraView Camera::View() const {
  CameraView view;
  view.camera = this;
  view.viewport = PixelRect();
  view.targetWidth = TargetWidth();
  view.targetHeight = TargetHeight();
  view.pixelsPerUnit = PixelsPerUnit();
  Vec2 centre = GetNode().Position().XY(), pixelCentre = view.viewport.Center();
  float ppu = view.pixelsPerUnit;
  // Puts the node's position at the viewport's centre. At 100 pixels per unit, with centre.x 2 and
  // pixelCentre.x 400, the shift is 200, so world x 3 lands on 500. Only position enters, so the
  // node's rotation and scale have no effect.
  view.worldToTarget = {ppu, 0, 0, ppu, pixelCentre.x - centre.x * ppu, pixelCentre.y - centre.y * ppu};
  return view;
}

Camera* Camera::Main(const World& world) {
  // With several matching cameras the first one found wins; with none the result is null, which
  // callers have to handle.
  for (Camera* camera : world.FindAllByType<Camera>())
    if (camera->IsActiveAndEnabled() && camera->GetNode().Tag() == "MainCamera") return camera;
  return nullptr;
}

}  // namespace engine
