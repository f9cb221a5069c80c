#include "game/tutorial/zoom_card_placer.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/text/world_label.h"
#include "engine/ui/ui_rect.h"
#include "game/board/board_screen_rects.h"
#include "game/puzzle/ingame.h"
#include "game/tutorial/card_placement.h"

namespace pixeltale {

namespace {

engine::Rect Union(engine::Rect a, engine::Rect b) {
  if (a.width <= 0 || a.height <= 0) return b;
  if (b.width <= 0 || b.height <= 0) return a;
  float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.XMax(), b.XMax()) - x, std::max(a.YMax(), b.YMax()) - y};
}

engine::Rect CluesRect(const Ingame& ingame, const std::vector<engine::Handle<engine::WorldLabel>>& labels) {
  engine::Rect out;
  for (const auto& label : labels)
    if (label && label->GetNode().ActiveInHierarchy()) out = Union(out, ClueScreenRect(ingame, *label));
  return out;
}

// A control as laid out, without the growing-in or fading scale it may be shown with now: the
// card stays where it is put while the controls finish their animations.
engine::Rect LaidOutRect(const engine::UiRect& control, const engine::Node& area, float pixelsPerUnit) {
  const engine::Rect own = UiScreenRect(control);
  const engine::Vec2 pivot{own.x + control.Pivot().x * own.width, own.y + control.Pivot().y * own.height};
  const float scale = control.GetNode().WorldScale().x / area.WorldScale().x;
  if (scale <= 0.01f) {  // not grown in yet: its own rectangle is all there is to go by
    const engine::Vec2 side = control.Size() * pixelsPerUnit;
    return {pivot.x - control.Pivot().x * side.x, pivot.y - control.Pivot().y * side.y, side.x, side.y};
  }
  const engine::Rect shown = ControlScreenRect(control);
  return {pivot.x + (shown.x - pivot.x) / scale, pivot.y + (shown.y - pivot.y) / scale, shown.width / scale,
          shown.height / scale};
}

}  // namespace

void ZoomCardPlacer::OnLateUpdate() {
  const auto& device = GetWorld().GetServices().device;
  if (device.ScreenWidth() == placedWidth && device.ScreenHeight() == placedHeight) return;
  placedWidth = device.ScreenWidth();
  placedHeight = device.ScreenHeight();
  Place();
}

void ZoomCardPlacer::Place() {
  const Ingame* scene = ingame.Get();
  auto* card = GetNode().GetComponent<engine::UiRect>();
  const engine::Node* parent = GetNode().Parent();
  const auto* area = parent ? parent->GetComponent<engine::UiRect>() : nullptr;
  if (!scene || !card || !area || !scene->mainCamera || !scene->pixelTileRenderer) return;

  const engine::Rect areaRect = UiScreenRect(*area);
  if (areaRect.width <= 0 || area->Size().x <= 0) return;
  const float pixelsPerUnit = areaRect.width / area->Size().x;
  const engine::Rect board = BoardScreenRect(*scene);
  const engine::Rect columnClues = CluesRect(*scene, scene->verticalTagTextList);
  std::vector<engine::Rect> keepClear{board, CluesRect(*scene, scene->horizontalTagTextList), columnClues};
  std::vector<const engine::UiRect*> controls{scene->heart.Get(), scene->controlPad.Get()};
  for (const auto& control : scene->layoutControls) controls.push_back(control.Get());
  for (const engine::UiRect* control : controls)
    if (control && control->GetNode().ActiveInHierarchy()) keepClear.push_back(LaidOutRect(*control, *parent, pixelsPerUnit));

  // Best over the middle of the board, halfway between the clues and whatever is above them.
  const engine::Vec2 size = card->Size() * pixelsPerUnit;
  const float cluesTop = std::max(board.YMax(), columnClues.YMax());
  const float middle = board.Center().x;
  float roomTop = areaRect.YMax();
  for (const engine::Rect& r : keepClear)
    if (r.y >= cluesTop && r.x < middle + size.x / 2 && r.XMax() > middle - size.x / 2) roomTop = std::min(roomTop, r.y);
  const auto place = PlaceCardClear(areaRect, keepClear, size, kGap * pixelsPerUnit, {middle, (cluesTop + roomTop) / 2},
                                    kMinScale);
  if (!place) {
    engine::Log::Message("zoom tutorial: no free room for its card; it stays where it was built");
    return;
  }
  // Anchored at the area's bottom-left corner and turning about its centre, so the screen
  // position converts directly and the shrinking keeps it in place.
  const engine::Vec2 centre = place->rect.Center();
  card->SetAnchors({0, 0}, {0, 0});
  card->SetPivot({0.5f, 0.5f});
  card->SetAnchoredPosition(engine::Vec2{centre.x - areaRect.x, centre.y - areaRect.y} * (1 / pixelsPerUnit));
  GetNode().SetLocalScale(place->scale);
}

}  // namespace pixeltale
