#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/clip_mask.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/world_label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/board/screen_adaptation.h"
#include "game/puzzle/ingame.h"

namespace pixeltale {

namespace {

void SetScale(engine::Node& node, float x, float y, float z) { node.SetLocalScale({x, y, z}); }

// Masks are windows in world space: the shape is half a unit at scale 1, so a mask of scale s
// centred on p covers s / 2 around p.
void PlaceMask(engine::ClipMask& mask, engine::Vec2 center, engine::Vec2 scale) {
  engine::Affine2 toLocal = mask.GetNode().WorldMatrix().Inverse();
  engine::Vec2 halfSize = scale * 0.25f;
  engine::Vec2 a = toLocal.Apply(center - halfSize), b = toLocal.Apply(center + halfSize);
  mask.shape = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace

engine::Rect Ingame::FillBounds() const { return pixelTileRenderer->WorldBounds(); }

float Ingame::BottomReserveWorldY() const {
  auto& device = GetWorld().GetServices().device;
  return mainCamera->ScreenToWorldPoint({0, BottomReserve(device.ScreenWidth(), device.ScreenHeight())}).y;
}

void Ingame::SetBoardTransform() {
  // The canvas lays itself out when drawn; the board is placed before the first frame is.
  if (engine::Canvas* canvas = boardPosOnCanvas ? boardPosOnCanvas->GetCanvas() : nullptr) canvas->UpdateLayout();
  engine::Vec2 screen = boardPosOnCanvas ? boardPosOnCanvas->LocalToScreen().Apply({0, 0}) : engine::Vec2{};
  engine::Vec2 world = mainCamera->ScreenToWorldPoint(screen);
  mainPos = {world, 0};
  pixelTileRenderer->GetNode().SetPosition(mainPos);
  pixelTileRenderer->GetNode().SetLocalScale({1, 1, 1});
}

void Ingame::CalculateTileSize() {
  engine::Rect bounds = FillBounds();
  delTileSize = bounds.width / static_cast<float>(pixelTileImage->Width());
  delBoardPixelSizeX = bounds.width * 100;
  delBoardPixelSizeY = bounds.height * 100;
}

void Ingame::SetBoardCorner() {
  engine::Rect bounds = FillBounds();
  cornerMin = {bounds.x, bounds.y};
  cornerMax = {bounds.XMax(), bounds.YMax()};
  auto& device = GetWorld().GetServices().device;
  float reserve = BottomReserve(device.ScreenWidth(), device.ScreenHeight());
  touchMoveCornerMin = {cornerMin.x, mainCamera->ScreenToWorldPoint({0, reserve + 50}).y};
  touchMoveCornerMax = {cornerMax.x - delTileSize, cornerMax.y};
}

engine::Node& Ingame::MakeLine(engine::Color color, int order) {
  engine::Node* line = GetWorld().Spawn(lineTemplate, board.Get());
  auto* renderer = line->GetComponent<engine::SpriteRenderer>();
  renderer->color = color;
  renderer->sortingOrder = order;
  return *line;
}

void Ingame::CreateGridLines() {
  engine::Rect bounds = FillBounds();
  engine::Vec3 fill = pixelTileRenderer->GetNode().Position();
  int h = pixelTileImage->Height(), w = pixelTileImage->Width();
  for (int i = 0; i <= h; ++i) {
    bool bThick = i % 5 == 0;
    float thickness = LineThickness(bThick);
    engine::Node& line = MakeLine(bThick ? thickLineColor : lineColor, FillOrder() + (bThick ? 2 : 1));
    SetScale(line, delBoardPixelSizeX + (bThick ? thickness : 0), thickness, 1);
    line.SetPosition({fill.x, bounds.y + delTileSize * i, 0});
    horizontalGridLineList.emplace_back(line);
  }
  for (int i = 0; i <= w; ++i) {
    bool bThick = i % 5 == 0;
    float thickness = LineThickness(bThick);
    engine::Node& line = MakeLine(bThick ? thickLineColor : lineColor, FillOrder() + (bThick ? 2 : 1));
    SetScale(line, thickness, delBoardPixelSizeY + (bThick ? thickness : 0), 1);
    line.SetPosition({bounds.x + delTileSize * i, fill.y, 0});
    verticalGridLineList.emplace_back(line);
  }
}

// A quad is drawn only at the pixels whose centres it covers, so a line thinner than a screen pixel
// shows or vanishes with where it falls, and on screens framed at under a hundred pixels a unit whole
// rows of cell lines and selection edges went missing. Lines keep their designed thickness where the
// screen is fine enough, and are one pixel (thick lines two) where it is not, which every position
// draws alike.
float Ingame::LineThickness(bool bThick) const {
  const float pixel = 100.0f / mainCamera->PixelsPerUnit();  // one screen pixel, in template units
  return bThick ? std::max(thickLineWidth, 2 * pixel) : std::max(1.0f, pixel);
}

void Ingame::SetGridlineTransform() {
  engine::Rect bounds = FillBounds();
  engine::Vec3 fill = pixelTileRenderer->GetNode().Position();
  for (size_t i = 0; i < horizontalGridLineList.size(); ++i) {
    engine::Node* line = horizontalGridLineList[i].Get();
    float thickness = LineThickness(i % 5 == 0);
    SetScale(*line, delBoardPixelSizeX + thickness, thickness, line->LocalScale().z);
    line->SetPosition({fill.x, bounds.y + delTileSize * static_cast<float>(i), 0});
  }
  for (size_t i = 0; i < verticalGridLineList.size(); ++i) {
    engine::Node* line = verticalGridLineList[i].Get();
    float thickness = LineThickness(i % 5 == 0);
    SetScale(*line, thickness, delBoardPixelSizeY + thickness, line->LocalScale().z);
    line->SetPosition({bounds.x + delTileSize * static_cast<float>(i), fill.y, 0});
  }
}

void Ingame::CreateGuideNumbers() {
  engine::Rect bounds = FillBounds();
  int w = pixelTileImage->Width(), h = pixelTileImage->Height();
  auto make = [&](int number, engine::Vec2 at) -> engine::Node* {
    engine::Node* guide = GetWorld().Spawn(guideNumberTemplate, board.Get());
    if (!guide) return nullptr;
    guide->SetPosition({at, 0});
    if (auto* group = guide->GetComponent<engine::SortingGroup>()) group->sortingOrder = FillOrder() + 8;
    if (auto* label = guide->GetComponentInChildren<engine::WorldLabel>(true)) {
      label->text = std::to_string(number);
      label->settings.color = guideNumberColor;
    }
    return guide;
  };
  for (int k = 1; k <= w / 5 - 1; ++k)
    if (auto* g = make(5 * k, {bounds.x + delTileSize * 5 * k, bounds.YMax() - 0.1f})) verticalGuideNumberList.emplace_back(g);
  for (int k = 1; k <= h / 5 - 1; ++k)
    if (auto* g = make(5 * k, {bounds.x + 0.1f, bounds.YMax() - delTileSize * 5 * k})) horizontalGuideNumberList.emplace_back(g);
}

void Ingame::SetGuideNumberPos() {
  bool bHome = pixelTileRenderer->GetNode().LocalScale().x == 1;
  engine::Rect bounds = FillBounds();
  const float textScale = ScreenTextScale();
  for (size_t i = 0; i < verticalGuideNumberList.size(); ++i) {
    engine::Node* guide = verticalGuideNumberList[i].Get();
    guide->SetActive(!bHome);
    float k = static_cast<float>(i + 1);
    if (bHome) continue;
    guide->SetPosition({bounds.x + delTileSize * 5 * k, cornerMax.y - 0.1f * textScale, 0});
    guide->SetLocalScale(textScale);
  }
  for (size_t i = 0; i < horizontalGuideNumberList.size(); ++i) {
    engine::Node* guide = horizontalGuideNumberList[i].Get();
    guide->SetActive(!bHome);
    float k = static_cast<float>(i + 1);
    if (bHome) continue;
    guide->SetPosition({cornerMin.x + 0.1f * textScale, bounds.YMax() - delTileSize * 5 * k, 0});
    guide->SetLocalScale(textScale);
  }
}

// A phone's camera shows 10 world units over its 1920 pixels. Keeping that share of the screen's
// height alone leaves the texts unreadably small where the height is short for the screen (14 px on
// a 2048 x 1536 tablet held sideways, 11 on a square one), so they also keep the phone's size for
// the short side, as the interface canvases scale.
float Ingame::ScreenTextScale() const {
  if (!mainCamera) return 1;
  constexpr float kPhonePixelsPerUnit = 1920.0f / 10;
  constexpr engine::Vec2 kPhoneScreen{1080, 1920};
  engine::Rect screen = mainCamera->PixelRect();
  float share = std::max(screen.height / kPhoneScreen.y, std::min(screen.width, screen.height) / kPhoneScreen.x);
  return kPhonePixelsPerUnit * share / mainCamera->PixelsPerUnit();
}

float Ingame::HomeTagScale() const {
  float homeTile = (cornerMax.x - cornerMin.x) / static_cast<float>(Size());
  return homeTile * 100 * numberTagScaleRatio / tagHeightPixels;
}

// While zoomed a label grows with the cells, unless it would then pass the limit kept for the
// clues: there it keeps its home size, so the first number of a long clue stays on screen.
void Ingame::SetTagTransform() {
  engine::Rect bounds = FillBounds();
  bool bGrow = Size() != 10;
  auto scaleFor = [&](engine::WorldLabel& text, bool bRow) {
    engine::Node* tag = text.GetNode().Parent();
    float current = tag->LocalScale().x, wanted = TagScale();
    if (current <= 0) return wanted;
    engine::Rect glyphs = text.WorldTextBounds();
    engine::Vec3 at = tag->Position();
    bool bFits = bRow ? at.x - (at.x - glyphs.x) / current * wanted >= rowClueLimitX
                      : at.y + (glyphs.YMax() - at.y) / current * wanted <= columnClueLimitY;
    return bFits ? wanted : std::min(wanted, HomeTagScale());
  };
  for (size_t i = 0; i < horizontalTagTextList.size(); ++i) {
    engine::Node* tag = horizontalTagTextList[i]->GetNode().Parent();
    engine::Vec3 p = tag->Position();
    tag->SetPosition({p.x, bounds.y + delTileSize * static_cast<float>(i) + delTileSize * 0.5f, 0});
    if (bGrow) tag->SetLocalScale(scaleFor(*horizontalTagTextList[i], true));
  }
  for (size_t i = 0; i < verticalTagTextList.size(); ++i) {
    engine::Node* tag = verticalTagTextList[i]->GetNode().Parent();
    engine::Vec3 p = tag->Position();
    tag->SetPosition({bounds.x + delTileSize * (static_cast<float>(i) + 0.5f), p.y, 0});
    if (bGrow) tag->SetLocalScale(scaleFor(*verticalTagTextList[i], false));
  }
}

void Ingame::CreateFocusLine() {
  horizontalFocusLine = &MakeLine(focusLineColor, FillOrder() + 3);
  verticalFocusLine = &MakeLine(focusLineColor, FillOrder() + 3);
}

void Ingame::CreateSelectionArea() {
  selectedArea = &MakeLine(selectionAreaColor, FillOrder() + 6);
  selectedAreaOutLineLeft = &MakeLine(selectionAreaOutlineColor, FillOrder() + 7);
  selectedAreaOutLineTop = &MakeLine(selectionAreaOutlineColor, FillOrder() + 7);
  selectedAreaOutLineRight = &MakeLine(selectionAreaOutlineColor, FillOrder() + 7);
  selectedAreaOutLineBottom = &MakeLine(selectionAreaOutlineColor, FillOrder() + 7);
}

void Ingame::SetMask() {
  auto& device = GetWorld().GetServices().device;
  float screenW = static_cast<float>(device.ScreenWidth()), screenH = static_cast<float>(device.ScreenHeight());
  float b = BottomReserveWorldY();
  engine::Vec2 topLeft = mainCamera->ScreenToWorldPoint({0, screenH});
  float right = mainCamera->ScreenToWorldPoint({screenW, 0}).x;
  float minX = FillBounds().x;
  if (boardMask)
    PlaceMask(*boardMask, {(right + minX) / 2, (b + cornerMax.y) / 2},
              {(right - minX + 0.03f) * 2, (cornerMax.y - b + 0.03f) * 2});
  if (horizontalTagMask)
    PlaceMask(*horizontalTagMask, {(topLeft.x + cornerMin.x) / 2, (b + cornerMax.y) / 2}, {200, (cornerMax.y - b) * 2});
  if (verticalTagMask)
    PlaceMask(*verticalTagMask, {(right + minX) / 2, (topLeft.y + cornerMax.y) / 2}, {(right - minX) * 2, 200});
  ReleaseTouchProc();
}

}  // namespace pixeltale
