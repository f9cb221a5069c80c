/*
 * Gives the canvas scalers a match value chosen from the screen size and moves the listed elements
 * to the safe area's edges. DockChildrenAtEdges only sorts children into the four lists, so it has
 * to run before RepostionUI reads them. OnStart repositions first, so a derived controller's own
 * start finds the anchors already set.
 */
#include "game/board/ui_auto_adjust.h"

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_rect.h"
#include "game/board/screen_adaptation.h"

namespace pixeltale {

void UIAutoAdjust::OnStart() {
  RepostionUI();
  OnControllerStart();
}

void UIAutoAdjust::RepostionUI() {
  auto& device = GetWorld().GetServices().device;
  int w = device.ScreenWidth(), h = device.ScreenHeight();
  float match = CanvasMatchFor(w, h);
  for (auto& scaler : uiCanvasScaler) {
    if (!scaler) continue;
    scaler->SetMatch(match);
    scaler->SetEnabled(false);
    scaler->SetEnabled(true);
  }
  engine::Rect safe = device.SafeArea();
  // Pixels become fractions of the screen: a safe area from y = 60 with height 2280 on a 2400
  // pixel screen gives 0.025 and 0.975.
  safeAnchorMin = {safe.x / w, safe.y / h};
  safeAnchorMax = {(safe.x + safe.width) / w, (safe.y + safe.height) / h};

  auto dock = [](std::vector<engine::Handle<engine::UiRect>>& list, auto change) {
    for (auto& rect : list) {
      if (!rect) continue;
      // Read before the anchors change and written back afterwards, so the element keeps its
      // offset, now measured from the safe edge.
      engine::Vec2 position = rect->AnchoredPosition();
      engine::Vec2 min = rect->AnchorMin(), max = rect->AnchorMax();
      change(min, max);
      rect->SetAnchors(min, max);
      rect->SetAnchoredPosition(position);
    }
  };
  // Each pass changes one axis only, so an element in two lists, such as one in a corner, ends up
  // docked on both.
  dock(leftUserInterfaseList, [&](engine::Vec2& min, engine::Vec2& max) { min.x = max.x = safeAnchorMin.x; });
  dock(topUserInterfaseList, [&](engine::Vec2& min, engine::Vec2& max) { min.y = max.y = safeAnchorMax.y; });
  dock(rightUserInterfaseList, [&](engine::Vec2& min, engine::Vec2& max) { min.x = max.x = safeAnchorMax.x; });
  dock(bottomUserInterfaseList, [&](engine::Vec2& min, engine::Vec2& max) { min.y = max.y = safeAnchorMin.y; });
}

void UIAutoAdjust::DockChildrenAtEdges(const engine::Node& container) {
  for (int i = 0; i < container.ChildCount(); ++i) {
    auto* rect = container.Child(i)->GetComponent<engine::UiRect>();
    if (!rect) continue;
    const engine::Vec2 min = rect->AnchorMin(), max = rect->AnchorMax();
    // An element stretched along an axis is not docked on it: x anchors 0 and 1 with both y
    // anchors at 1 reach only the top list.
    if (min.x == max.x && min.x == 0) leftUserInterfaseList.emplace_back(rect);
    if (min.x == max.x && min.x == 1) rightUserInterfaseList.emplace_back(rect);
    if (min.y == max.y && min.y == 0) bottomUserInterfaseList.emplace_back(rect);
    if (min.y == max.y && min.y == 1) topUserInterfaseList.emplace_back(rect);
  }
}

}  // namespace pixeltale
