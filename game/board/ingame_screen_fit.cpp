#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/text/world_label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/board/board_fit.h"
#include "game/board/board_screen_rects.h"
#include "game/board/canvas_manager.h"
#include "game/board/screen_adaptation.h"
#include "game/puzzle/ingame.h"

namespace pixeltale {

namespace {

// Canvas units: what is kept between the clues and the screen's edge, and around each control.
constexpr float kScreenMargin = 16;
constexpr float kControlGap = 12;
// Canvas units between the board's lower edge and the lives indicator.
constexpr float kHeartGap = 6;
// World units: where the lives indicator sits under the board's lower right corner.
constexpr engine::Vec2 kHeartOffset{-0.7f, -0.3f};

engine::Rect Inset(engine::Rect r, float by) { return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by}; }

float PixelsPerWorldUnit(const engine::Camera& camera, float screenHeight) {
  return screenHeight / (2 * camera.orthographicSize);
}

}  // namespace

float Ingame::CanvasScale() const {
  engine::Canvas* canvas = heart ? heart->GetCanvas() : nullptr;
  return canvas ? canvas->ScaleFactor() : 1;
}

void Ingame::FitBoardToScreen() {
  if (!mainCamera) return;
  auto& device = GetWorld().GetServices().device;
  float screenW = static_cast<float>(device.ScreenWidth()), screenH = static_cast<float>(device.ScreenHeight());
  float unit = CanvasScale();

  BoardFitRequest request;
  request.area = Inset(device.SafeArea(), kScreenMargin * unit);
  float reserve = BottomReserve(device.ScreenWidth(), device.ScreenHeight());
  if (request.area.y < reserve) {
    request.area.height -= reserve - request.area.y;
    request.area.y = reserve;
  }
  request.boardRightLimit = request.area.XMax();
  if (canvasManager && canvasManager->safeArea)
    request.boardRightLimit = std::min(request.boardRightLimit, UiScreenRect(*canvasManager->safeArea).XMax() - kScreenMargin * unit);
  request.board = BoardScreenRect(*this);
  for (auto& label : horizontalTagTextList)
    if (label) request.clueLeft = std::max(request.clueLeft, request.board.x - ClueScreenRect(*this, *label).x);
  for (auto& label : verticalTagTextList)
    if (label) request.clueTop = std::max(request.clueTop, ClueScreenRect(*this, *label).YMax() - request.board.YMax());
  if (heart) {
    float half = UiScreenRect(*heart).height / 2;
    float drop = std::max(-kHeartOffset.y * PixelsPerWorldUnit(*mainCamera, screenH), half + kHeartGap * unit);
    request.livesStrip = drop + half;
  }
  for (auto& control : layoutControls)
    if (control) request.controls.push_back(Inset(ControlScreenRect(*control), -kControlGap * unit));

  engine::Rect fitted = FitBoard(request);
  float ratio = fitted.width / request.board.width;
  engine::Node& cameraNode = mainCamera->GetNode();
  mainCamera->orthographicSize /= ratio;
  float worldPerPixel = 1 / PixelsPerWorldUnit(*mainCamera, screenH);
  engine::Vec2 boardCenter = FillBounds().Center();
  engine::Vec2 camera = boardCenter - (fitted.Center() - engine::Vec2{screenW / 2, screenH / 2}) * worldPerPixel;
  cameraNode.SetPosition({camera, cameraNode.Position().z});
  if (backgroundTR) {
    backgroundTR->SetPosition({camera, backgroundTR->Position().z});
    backgroundTR->SetLocalScale(backgroundTR->LocalScale() / ratio);
  }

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
