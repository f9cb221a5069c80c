#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/text/world_label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "game/board/board_fit.h"
#include "game/board/board_screen_rects.h"
#include "game/board/canvas_manager.h"
#include "game/board/screen_adaptation.h"
#include "game/puzzle/ingame.h"
#include "game/state/preference_keys.h"

namespace pixeltale {

namespace {

// Canvas units: what is kept between the clues and the screen's edge, and around each control.
constexpr float kScreenMargin = 16;
constexpr float kControlGap = 12;
// Canvas units between the board's lower edge and the lives indicator, as between the board and
// any control; and between the indicator and the controls under it, as between the hint and the
// pens it stands over, so that the hint's badge never crowds the heart.
constexpr float kHeartGap = 12;
constexpr float kHeartClearance = 24;
// World units: where the lives indicator sits under the board's lower right corner.
constexpr engine::Vec2 kHeartOffset{-0.7f, -0.3f};

engine::Rect Inset(engine::Rect r, float by) { return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by}; }

// A control as it stands once grown in: the option button starts small at scene start, and a
// board framed round that size would crowd it a moment later.
engine::Rect RestingRect(const engine::UiRect& control, bool bGrowsIn) {
  engine::Rect r = ControlScreenRect(control);
  float scale = control.GetNode().LocalScale().x;
  if (!bGrowsIn || scale <= 0 || scale == 1) return r;
  engine::Vec2 c = r.Center();
  return {c.x - r.width / scale / 2, c.y - r.height / scale / 2, r.width / scale, r.height / scale};
}

}  // namespace

float Ingame::CanvasScale() const {
  engine::Canvas* canvas = heart ? heart->GetCanvas() : nullptr;
  return canvas ? canvas->ScaleFactor() : 1;
}

void Ingame::FitBoardToScreen() {
  if (!mainCamera || !pixelTileRenderer) return;
  auto& device = GetWorld().GetServices().device;
  int width = device.ScreenWidth(), height = device.ScreenHeight();
  float screenW = static_cast<float>(width), screenH = static_cast<float>(height);
  if (engine::Canvas* canvas = heart ? heart->GetCanvas() : nullptr) canvas->UpdateLayout();
  float unit = CanvasScale();
  float xScaleMul = canvasManager ? canvasManager->xScaleMul : 1;

  BoardFitRequest request;
  request.area = Inset(device.SafeArea(), kScreenMargin * unit);
  float reserve = BottomReserve(width, height);
  if (request.area.y < reserve) {
    request.area.height -= reserve - request.area.y;
    request.area.y = reserve;
  }
  request.boardRightLimit = request.area.XMax();
  if (canvasManager && canvasManager->safeArea)
    request.boardRightLimit = std::min(request.boardRightLimit, UiScreenRect(*canvasManager->safeArea).XMax() - kScreenMargin * unit);

  // Where the board would stand with its share of the width, centred on its anchor.
  float side = BoardWidthFactor(width, height) / 2 * screenW / xScaleMul;
  engine::Vec2 anchor = boardPosOnCanvas ? boardPosOnCanvas->LocalToScreen().Apply({0, 0}) : engine::Vec2{screenW / 2, screenH / 2};
  request.board = {anchor.x - side / 2, anchor.y - side / 2, side, side};
  // The clues measured as they stand now, in proportion to that board.
  engine::Rect now = BoardScreenRect(*this);
  float toPreferred = side / now.width;
  for (auto& label : horizontalTagTextList)
    if (label) request.clueLeft = std::max(request.clueLeft, (now.x - ClueScreenRect(*this, *label).x) * toPreferred);
  for (auto& label : verticalTagTextList)
    if (label) request.clueTop = std::max(request.clueTop, (ClueScreenRect(*this, *label).YMax() - now.YMax()) * toPreferred);
  float boardWorld = FillBounds().width;
  if (heart) {
    float half = UiScreenRect(*heart).height / 2;
    float drop = std::max(-kHeartOffset.y * side / boardWorld, half + kHeartGap * unit);
    // The controls are kept kControlGap from the strip; the rest of the clearance lies in it.
    request.livesStrip = drop + half + (kHeartClearance - kControlGap) * unit;
  }
  for (auto& control : layoutControls)
    if (control && control->GetNode().ActiveInHierarchy()) {
      bool bGrowsIn = optionToggle && &control->GetNode() == &optionToggle->GetNode();
      request.controls.push_back(Inset(RestingRect(*control, bGrowsIn), -kControlGap * unit));
    }

  engine::Rect fitted = FitBoard(request);
  float ortho = boardWorld * screenH / (2 * fitted.width);
  engine::Vec2 camera = FillBounds().Center() - (fitted.Center() - engine::Vec2{screenW / 2, screenH / 2}) * (boardWorld / fitted.width);
  SetMainCameraView(ortho, camera);
  SetGridlineTransform();  // the lines' thickness follows the screen pixel the framing gave

  // While zoomed, clues grow towards the screen's edge but never into a control.
  float left = request.area.x, top = request.area.YMax();
  for (const engine::Rect& control : request.controls) {
    if (control.y < fitted.YMax() && control.YMax() > fitted.y && control.XMax() <= fitted.x) left = std::max(left, control.XMax());
    if (control.x < fitted.XMax() && control.XMax() > fitted.x && control.y >= fitted.YMax()) top = std::min(top, control.y);
  }
  rowClueLimitX = mainCamera->ScreenToWorldPoint({left, 0}).x;
  columnClueLimitY = mainCamera->ScreenToWorldPoint({0, top}).y;
  SetBoardCorner();
}

// The background fills the view at any size, so it follows the camera.
void Ingame::SetMainCameraView(float orthographicSize, engine::Vec2 position) {
  float before = mainCamera->orthographicSize;
  mainCamera->orthographicSize = orthographicSize;
  engine::Node& cameraNode = mainCamera->GetNode();
  cameraNode.SetPosition({position, cameraNode.Position().z});
  if (backgroundTR) {
    backgroundTR->SetPosition({position, backgroundTR->Position().z});
    backgroundTR->SetLocalScale(backgroundTR->LocalScale() * (orthographicSize / before));
  }
}

// A desktop window changed shape: the interface adapts again and the board is framed anew, at
// home scale, with nothing of the player's marks touched.
void Ingame::OnScreenChanged() {
  RepostionUI();
  if (canvasManager) canvasManager->Fit();
  if (!bBoardReady) return;  // the start routine builds for the screen as it is then
  float xScaleMul = canvasManager ? canvasManager->xScaleMul : 1;
  if (uiCamera) uiCamera->orthographicSize = 5 * xScaleMul;
  ReleaseTouchProc();
  RefitBoard();
}

void Ingame::RefitBoard() {
  ResetZoom();
  FitBoardToScreen();
  SetHeartTransform();
  SetMask();
  SetTagTransform();
  SetGuideNumberPos();
  // The glass and its lens picture take the board's new size; the glass starts again mid-board.
  SetMagnify();
  if (GetWorld().GetServices().preferences.GetInt(prefs::kMagnifying) == 1) ShowFocusUnderGlass();
}

void Ingame::SetHeartTransform() {
  if (!heart || !uiCamera) return;
  engine::Vec2 screen = mainCamera->WorldToScreenPoint({cornerMax.x + kHeartOffset.x, cornerMin.y + kHeartOffset.y});
  // Never over the board, however small the camera framing made it.
  float boardBottom = mainCamera->WorldToScreenPoint(cornerMin).y;
  screen.y = std::min(screen.y, boardBottom - UiScreenRect(*heart).height / 2 - kHeartGap * CanvasScale());
  engine::UiRect* parent = heart->ParentRect();
  engine::Vec2 local;
  if (parent && parent->ScreenToLocal(screen, local)) heart->GetNode().SetLocalPosition({local, 0});
}

}  // namespace pixeltale
