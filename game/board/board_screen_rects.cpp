/*
 * Measures parts of the puzzle scene as axis-aligned screen boxes. World areas such as the board
 * and clue text go through the main camera, while interface elements already know their screen
 * corners. A control's box is gathered by walking its node tree and joining the boxes of the
 * graphics found there.
 */
#include "game/board/board_screen_rects.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/world_label.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/puzzle/ingame.h"

namespace pixeltale {

namespace {

engine::Rect Union(engine::Rect a, engine::Rect b) {
  // An empty first box is dropped, not joined, or the starting value of a gathered box would
  // stretch the result to its own position.
  if (a.width <= 0 && a.height <= 0) return b;
  float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.XMax(), b.XMax()) - x, std::max(a.YMax(), b.YMax()) - y};
}

engine::Rect CornersRect(const std::array<engine::Vec2, 4>& corners) {
  engine::Vec2 low = corners[0], high = corners[0];
  for (engine::Vec2 c : corners) {
    low = {std::min(low.x, c.x), std::min(low.y, c.y)};
    high = {std::max(high.x, c.x), std::max(high.y, c.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void AddVisible(const engine::Node& node, engine::Rect& out) {
  // An inactive node ends the walk here, so nothing below it adds to the box.
  if (!node.ActiveInHierarchy()) return;
  if (node.GetComponent<engine::UiGraphic>())
    if (auto* rect = node.GetComponent<engine::UiRect>()) out = Union(out, CornersRect(rect->ScreenCorners()));
  for (int i = 0; i < node.ChildCount(); ++i) AddVisible(*node.Child(i), out);
}

}  // namespace

engine::Rect WorldToScreenRect(const engine::Camera& camera, engine::Rect world) {
  // Two opposite corners are enough while the view is not rotated; the minimum and absolute values
  // keep the size from going negative.
  engine::Vec2 a = camera.WorldToScreenPoint({world.x, world.y});
  engine::Vec2 b = camera.WorldToScreenPoint({world.XMax(), world.YMax()});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

engine::Rect BoardScreenRect(const Ingame& ingame) {
  return WorldToScreenRect(*ingame.mainCamera, ingame.pixelTileRenderer->WorldBounds());
}

engine::Rect ClueScreenRect(const Ingame& ingame, engine::WorldLabel& label) {
  return WorldToScreenRect(*ingame.mainCamera, label.WorldTextBounds());
}

engine::Rect UiScreenRect(const engine::UiRect& rect) { return CornersRect(rect.ScreenCorners()); }

engine::Rect ControlScreenRect(const engine::UiRect& control) {
  engine::Rect out;
  AddVisible(control.GetNode(), out);
  // With no visible graphic found, the control's own rectangle stands in.
  return out.width > 0 || out.height > 0 ? out : UiScreenRect(control);
}

}  // namespace pixeltale
