/*
 * Fits a node's rectangle to the device's safe area by expressing that area as anchor fractions
 * and zeroing the size delta and offset. ArrangeLayout measures against the canvas's screen area,
 * or against the full screen when there is no canvas.
 */
#include "engine/ui/safe_area.h"

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace engine {

SafeAnchors SafeAreaAnchors(const Rect& safeArea, const Rect& screenArea) {
  if (safeArea.width <= 0 || safeArea.height <= 0 || screenArea.width <= 0 || screenArea.height <= 0) return {};
  // In a 1000 by 2000 screen area, a safe area from y 100 to 1900 gives anchors 0.05 and 0.95.
  // Clamping cuts off whatever lies outside the screen area.
  auto fraction = [&](Vec2 p) {
    return Vec2{std::clamp((p.x - screenArea.x) / screenArea.width, 0.0f, 1.0f),
                std::clamp((p.y - screenArea.y) / screenArea.height, 0.0f, 1.0f)};
  };
  return {fraction({safeArea.x, safeArea.y}), fraction({safeArea.XMax(), safeArea.YMax()})};
}

void SafeAreaFitter::OnCreate() {
  if (!GetNode().GetComponent<UiRect>()) GetNode().AddComponent<UiRect>();
}

void SafeAreaFitter::ArrangeLayout() {
  UiRect& rect = *GetNode().GetComponent<UiRect>();
  const Canvas* canvas = rect.GetCanvas();
  const Device& device = GetWorld().GetServices().device;
  Rect screen{0, 0, static_cast<float>(device.ScreenWidth()), static_cast<float>(device.ScreenHeight())};
  SafeAnchors anchors = SafeAreaAnchors(device.SafeArea(), canvas ? canvas->ScreenArea() : screen);
  // Each setter runs only on a difference, so a rectangle already in place is not written again.
  if (rect.AnchorMin() != anchors.min || rect.AnchorMax() != anchors.max) rect.SetAnchors(anchors.min, anchors.max);
  if (rect.SizeDelta() != Vec2{}) rect.SetSizeDelta({});
  if (rect.AnchoredPosition() != Vec2{}) rect.SetAnchoredPosition({});
}

}  // namespace engine
