#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/camera_drawable.h"

namespace engine {

class Camera;
class EventSystem;
class Node;
class UiGraphic;

enum class CanvasRenderMode {
  // Drawn over everything after the cameras; world units are screen pixels.
  ScreenSpaceOverlay,
  // Drawn by `camera` among its other drawables, filling its view; without a camera it
  // behaves as an overlay.
  ScreenSpaceCamera,
};

// The root of an interface tree. It sizes its own rectangle to the screen (or its camera's
// view) divided by the scale factor, so children are laid out in canvas units, and draws the
// graphics below it in tree order: later siblings on top of earlier ones.
class Canvas : public Component, public CameraDrawable {
 public:
  // Canvas units per sprite world unit: an image's native size is its pixel size at 100
  // pixels per unit.
  static constexpr float kReferencePixelsPerUnit = 100;

  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  Handle<Camera> camera;
  int sortingOrder = 0;
  int layer = 0;
  // Screen pixels per canvas unit when no enabled CanvasScaler sits on the node.
  float scaleFactor = 1;

  float ScaleFactor() const;
  // The screen pixels the canvas covers.
  Rect ScreenArea() const;
  // World positions of the canvas tree to screen pixels.
  Affine2 WorldToScreen() const;
  // The camera that draws this canvas, or null for an overlay.
  const Camera* ActiveCamera() const;

  // Fits the root rectangle to the screen at the current scale factor.
  void Refresh();
  // Refresh, then places every active rectangle of the tree top-down.
  void UpdateLayout();

  // The topmost graphic under a screen point that takes pointers, or null.
  UiGraphic* Raycast(Vec2 screenPoint) const;

  DrawPass Pass() const override;
  const Camera* DrawingCamera() const override { return ActiveCamera(); }
  int Layer() const override { return layer; }
  int SortingOrder() const override { return sortingOrder; }
  // A canvas inside another canvas is drawn by the outer one.
  bool WantsDraw() const override { return !IsNested(); }
  void Draw(const CameraView& view, RenderBackend& backend) override;

  bool IsNested() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Handle<EventSystem> eventSystem;
};

}  // namespace engine
