/*
 * Anchors the safe-area rectangle to the device's safe area, then lets FitSafeArea choose the
 * scaler's match, the size correction and the factors published for the scene. Each update
 * compares the screen size with the last one fitted; on a change either the scene's callback or
 * Fit runs.
 */
#include "game/board/canvas_manager.h"

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_rect.h"
#include "game/board/screen_adaptation.h"

namespace pixeltale {

void CanvasManager::Fit() {
  auto& device = GetWorld().GetServices().device;
  // Stored before the early return, so missing parts do not make OnUpdate fit again every frame.
  fittedWidth = device.ScreenWidth();
  fittedHeight = device.ScreenHeight();
  auto* canvas = GetNode().GetComponent<engine::Canvas>();
  auto* scaler = GetNode().GetComponent<engine::CanvasScaler>();
  if (!safeArea || !canvas || !scaler) return;
  float w = static_cast<float>(fittedWidth), h = static_cast<float>(fittedHeight);

  // The safe area's size in canvas units under each match, measured from the screen itself:
  // the layout seen so far may belong to a match that another component has just changed.
  engine::Rect safe = device.SafeArea();
  engine::Vec2 reference = scaler->ReferenceResolution();
  engine::Vec2 safePixels{safe.width, safe.height};
  safeAreaMatchWidthSize = safePixels / engine::CanvasScaleFactor({w, h}, reference, 0);
  safeAreaMatchHeightSize = safePixels / engine::CanvasScaleFactor({w, h}, reference, 1);
  safeAreaSize = safeAreaMatchWidthSize;

  // Anchors are fractions of the screen: a safe area from 100 to 1900 on a height of 2000 gives
  // 0.05 and 0.95, so anchorScaleY becomes 0.9.
  safeArea->SetAnchors({safe.x / w, safe.y / h}, {(safe.x + safe.width) / w, (safe.y + safe.height) / h});
  safeArea->SetSizeDelta({0, 0});
  anchorScaleY = safeArea->AnchorMax().y - safeArea->AnchorMin().y;
  scale = canvas->ScaleFactor();

  engine::Vec2 fitted{safe.width, safe.height};
  float ratio = fitted.y / fitted.x;
  SafeAreaFit fit = FitSafeArea(ratio, safeAreaMatchWidthSize, safeAreaMatchHeightSize);
  // A negative match means the scaler keeps the one it has.
  if (fit.match >= 0) scaler->SetMatch(fit.match);
  safeAreaSize = fit.areaSize;
  xScaleMul = fit.xScaleMul;
  newY = fit.newY;
  safeArea->SetSizeDelta(fit.sizeOffset);
}

void CanvasManager::OnUpdate() {
  auto& device = GetWorld().GetServices().device;
  if (device.ScreenWidth() == fittedWidth && device.ScreenHeight() == fittedHeight) return;
  // The callback has to lead to Fit, which alone records the new size; otherwise it is called
  // again on the next update.
  if (onScreenChanged) {
    onScreenChanged();
  } else {
    Fit();
  }
}

}  // namespace pixeltale
