#include <cmath>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "game/board/ingame_gestures.h"
#include "game/puzzle/ingame.h"
#include "game/state/preference_keys.h"
#include "game/tutorial/option_zoom.h"

namespace pixeltale {

namespace {

// One wheel notch; five notches take a board from home scale to its largest zoom.
constexpr float kWheelZoomStep = 0.1f;

float MaxZoom(const Ingame& ingame) { return ingame.Size() < 21 ? 1.5f : 1.8f; }

int PrefInt(const Ingame& ingame, const char* key) { return ingame.GetWorld().GetServices().preferences.GetInt(key); }

}  // namespace

bool IsAtHomeScale(const Ingame& ingame) {
  engine::Vec3 d = BoardNode(ingame).LocalScale() - engine::Vec3{1, 1, 1};
  return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

void RelayoutAfterPan(Ingame& ingame) {
  ingame.ClampBoard();
  ingame.SetGridlineTransform();
  ingame.SetGuideNumberPos();
  ingame.SetTagTransform();
}

void ZoomBoardAbout(Ingame& ingame, float scale, engine::Vec2 anchor, engine::Vec2 anchorToBoard) {
  AdvanceZoomTutorial(ingame.zoomTuto.Get(), 0);
  if (scale < 1)
    scale = 1;
  else if (scale > MaxZoom(ingame))
    scale = MaxZoom(ingame);
  engine::Node& board = BoardNode(ingame);
  board.SetLocalScale(scale);
  board.SetPosition({anchor + anchorToBoard * scale, 0});
  ingame.ClampBoard();
  ingame.CalculateTileSize();
  ingame.SetGridlineTransform();
  ingame.SetGuideNumberPos();
  ingame.SetTagTransform();
}

// The board scales about the world point under the first finger when the pinch began, at a
// speed that follows the per-frame change of the fingers' distance.
void PinchProc(Ingame& ingame) {
  auto& world = ingame.GetWorld();
  const engine::Input& input = world.GetServices().input;
  auto& events = engine::EventSystem::Of(world);
  const engine::Touch& first = input.GetTouch(0);
  const engine::Touch& second = input.GetTouch(1);
  if (events.IsPointerOverElement(first.fingerId) || events.IsPointerOverElement(second.fingerId) ||
      PrefInt(ingame, prefs::kControlPad) != 0)
    return;
  float dist = engine::Vec2::Distance(first.position, second.position);
  if (PrefInt(ingame, prefs::kMagnifying) == 0 && ingame.initTouchDist != 0 &&
      std::abs(dist - ingame.initTouchDist) > ingame.scaleThreadHold) {
    float scale = BoardNode(ingame).LocalScale().x + (dist - ingame.initTouchDist) * world.GetClock().deltaTime * 0.1f;
    ZoomBoardAbout(ingame, scale, ingame.initTouchVector[0], ingame.initTouchVector[1]);
  }
  // A second finger drops a selection in progress without marking it.
  ingame.ReleaseTouchProc();
  ingame.initTouchDist = dist;
  engine::Vec2 anchor = ingame.initTouchVector[0];
  if (anchor.x * anchor.x + anchor.y * anchor.y < 1e-10f) {
    ingame.initTouchVector[0] = ScreenToBoardWorld(ingame, first.position);
    ingame.initTouchVector[1] =
        (BoardNode(ingame).Position().XY() - ingame.initTouchVector[0]) / BoardNode(ingame).LocalScale().x;
  }
}

bool IsZoomHeldByControls(const Ingame& ingame) {
  return PrefInt(ingame, prefs::kControlPad) != 0 || PrefInt(ingame, prefs::kMagnifying) != 0;
}

// Only between gestures, so a selection being dragged never sees its board change under it.
void WheelZoom(Ingame& ingame) {
  auto& world = ingame.GetWorld();
  const engine::Input& input = world.GetServices().input;
  float delta = input.MouseWheelDelta();
  if (delta == 0 || input.TouchCount() > 0 || input.MouseButtonHeld(0)) return;
  if (IsZoomHeldByControls(ingame)) return;
  if (engine::EventSystem::Of(world).IsPointerOverElement(engine::kMousePointerId)) return;
  engine::Vec2 anchor = ScreenToBoardWorld(ingame, input.MousePosition());
  float scale = BoardNode(ingame).LocalScale().x;
  ZoomBoardAbout(ingame, scale + delta * kWheelZoomStep, anchor, (BoardNode(ingame).Position().XY() - anchor) / scale);
}

// A zoomed board always covers the visible window; at home scale it is pinned to it.
void Ingame::ClampBoard() {
  engine::Node& fill = BoardNode(*this);
  auto moveTo = [&fill](float x, float y) { fill.SetPosition({x, y, 0}); };
  engine::Vec3 p = fill.Position();
  moveTo(p.x, p.y);
  if (engine::Rect b = FillBounds(); b.x > cornerMin.x) moveTo(cornerMin.x + b.width / 2, fill.Position().y);
  if (engine::Rect b = FillBounds(); b.XMax() < cornerMax.x) moveTo(cornerMax.x - b.width / 2, fill.Position().y);
  if (engine::Rect b = FillBounds(); b.YMax() < cornerMax.y) moveTo(fill.Position().x, cornerMax.y - b.height / 2);
  if (engine::Rect b = FillBounds(); b.y > cornerMin.y) moveTo(fill.Position().x, cornerMin.y + b.height / 2);
}

}  // namespace pixeltale
