/*
 * Draws the player's selection on the board: the highlighted area, its outline, the length
 * counter, the focus lines and the tinted clue tags. The SetSelectedArea methods turn the cell
 * indexes stored by the touch code into world positions. They place the area first, because the
 * outline is worked out from the area's transform, and then move the focus lines to the run's
 * current end. ReleaseTouchProc hides these parts again and resets the gesture state.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/core/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/world_label.h"
#include "game/puzzle/ingame.h"

namespace pixeltale {

namespace {

// Also switches the node on, since ReleaseTouchProc leaves these parts inactive between gestures.
// A null node is skipped, so a scene may lack some of them.
void Place(engine::Node* node, engine::Vec2 at, engine::Vec2 scale) {
  if (!node) return;
  node->SetActive(true);
  node->SetPosition({at, 0});
  node->SetLocalScale({scale.x, scale.y, 1});
}

// Colours the "Back" sprite beside the label under the same parent, not the text itself. If a link
// in that chain is missing, nothing changes.
void TintTag(const engine::Handle<engine::WorldLabel>& text, engine::Color color) {
  if (!text) return;
  if (engine::Node* tag = text->GetNode().Parent())
    if (auto* back = tag->Find("Back"))
      if (auto* renderer = back->GetComponent<engine::SpriteRenderer>()) renderer->color = color;
}

// The run chosen along one axis from the start coordinate to the current one.
struct Run {
  // Both first and last belong to the run, with first <= last. The cell the pointer has reached is
  // end, which equals first when the drag goes towards lower indexes.
  int first, last, length, end;
};
// A current of -100 or 100 extends the run to the low or high edge of the board. With start 3 and
// 10 cells, -100 gives cells 0 to 3 (length 4, end 0), 100 gives 3 to 9 (length 7, end 9), and 1
// gives 1 to 3 (length 3, end 1).
Run RunBetween(int start, int current, int cells) {
  if (current == -100) return {0, start, start + 1, 0};
  if (current == 100) return {start, cells - 1, cells - start, cells - 1};
  return {std::min(start, current), std::max(start, current), std::abs(current - start) + 1, current};
}

}  // namespace

void Ingame::SetSelectedAreaTransformOnKeyDown() {
  IndexPair c = currentTouchIndexOnBoard;
  if (!c.IsOnBoard()) return;
  engine::Rect bounds = FillBounds();
  float d = delTileSize;
  // Adding 0.5 moves from the cell's corner to its middle. A scale of 100 covers one world unit
  // here, which is why PlaceOutline multiplies by 0.01 to get back.
  Place(selectedArea.Get(), {bounds.x + d * (c.x + 0.5f), bounds.y + d * (c.y + 0.5f)}, {d * 100, d * 100});
  PlaceOutline();
  SetFocusLineTransform(c);
}

// The row stays the one pressed, however far the pointer drifts up or down; only the column
// follows it.
void Ingame::SetSelectedAreaTransformOnHorizontalDrag() {
  IndexPair start = initialTouchIndexOnBoard;
  engine::Rect bounds = FillBounds();
  float d = delTileSize;
  Run run = RunBetween(start.x, currentTouchIndexOnBoard.x, pixelTileImage->Width());
  // The middle of the run: cells 2 to 4 give (2 + 4 + 1) / 2 = 3.5 cells from the left edge.
  // Multiplying by the float d first keeps the half.
  Place(selectedArea.Get(), {bounds.x + d * (run.first + run.last + 1) / 2, bounds.y + d * (start.y + 0.5f)},
        {d * run.length * 100, d * 100});
  PlaceOutline();
  PlaceCounter({bounds.x + d * (run.end + 0.5f), bounds.y + d * (start.y + 0.5f)}, run.length);
  SetFocusLineTransform({run.end, start.y});
}

void Ingame::SetSelectedAreaTransformOnVerticalDrag() {
  IndexPair start = initialTouchIndexOnBoard;
  engine::Rect bounds = FillBounds();
  float d = delTileSize;
  Run run = RunBetween(start.y, currentTouchIndexOnBoard.y, pixelTileImage->Height());
  Place(selectedArea.Get(), {bounds.x + d * (start.x + 0.5f), bounds.y + d * (run.first + run.last + 1) / 2},
        {d * 100, d * run.length * 100});
  PlaceOutline();
  PlaceCounter({bounds.x + d * (start.x + 0.5f), bounds.y + d * (run.end + 0.5f)}, run.length);
  SetFocusLineTransform({start.x, run.end});
}

// Reads the area's position and scale back from its node, so the area must be placed before this
// is called.
void Ingame::PlaceOutline() {
  engine::Node* area = selectedArea.Get();
  if (!area) return;
  engine::Vec2 c = area->Position().XY();
  engine::Vec3 s = area->LocalScale();
  float halfW = s.x * 0.01f / 2, halfH = s.y * 0.01f / 2;
  float t = LineThickness(false);
  // Each strip is centred on its edge and made longer by t, half a thickness at either end, so
  // that the corners are filled.
  Place(selectedAreaOutLineLeft.Get(), {c.x - halfW, c.y}, {t, s.y + t});
  Place(selectedAreaOutLineRight.Get(), {c.x + halfW, c.y}, {t, s.y + t});
  Place(selectedAreaOutLineTop.Get(), {c.x, c.y + halfH}, {s.x + t, t});
  Place(selectedAreaOutLineBottom.Get(), {c.x, c.y - halfH}, {s.x + t, t});
}

// The counter stands a cell up and to the left of the run's end, and never lower than its own
// half height above the end's middle: where the screen keeps it larger than the board's small
// cells (square and landscape screens), it would otherwise hide the run it counts.
void Ingame::PlaceCounter(engine::Vec2 endCell, int length) {
  if (!areaCount) return;
  areaCount->SetActive(true);
  // Set before the bubble is measured below, because its world bounds change with this scale.
  areaCount->SetLocalScale(ScreenTextScale());
  float step = delTileSize;
  if (engine::Node* back = areaCount->Find("Back"))
    if (auto* bubble = back->GetComponent<engine::SpriteRenderer>()) step = std::max(step, bubble->WorldBounds().height / 2);
  areaCount->SetPosition({endCell + engine::Vec2{-step, step}, 0});
  if (auto* text = areaCount->GetComponentInChildren<engine::WorldLabel>(true)) text->text = std::to_string(length);
}

// The row line takes its x from the board's own position and the column line its y, so each stays
// centred on the board while marking one row or column.
void Ingame::SetFocusLineTransform(IndexPair index) {
  engine::Rect bounds = FillBounds();
  engine::Vec3 fill = pixelTileRenderer->GetNode().Position();
  float d = delTileSize;
  Place(horizontalFocusLine.Get(), {fill.x, bounds.y + d * (index.y + 0.5f)}, {delBoardPixelSizeX, d * 100});
  Place(verticalFocusLine.Get(), {bounds.x + d * (index.x + 0.5f), fill.y}, {d * 100, delBoardPixelSizeY});
  // Every tag is coloured again on each call, which also clears the highlight from the row or
  // column just left.
  for (size_t i = 0; i < horizontalTagTextList.size(); ++i)
    TintTag(horizontalTagTextList[i], static_cast<int>(i) == index.y ? selectedTagColor : tagColor);
  for (size_t i = 0; i < verticalTagTextList.size(); ++i)
    TintTag(verticalTagTextList[i], static_cast<int>(i) == index.x ? selectedTagColor : tagColor);
}

// Ends a gesture without marking anything. Code that starts a new selection must call this before
// it stores the new indexes, or they would be wiped.
void Ingame::ReleaseTouchProc() {
  dragMode = DragMode::None;
  mouseDirection = MouseDirection::None;
  for (auto* part : {selectedArea.Get(), selectedAreaOutLineLeft.Get(), selectedAreaOutLineTop.Get(),
                     selectedAreaOutLineRight.Get(), selectedAreaOutLineBottom.Get(), horizontalFocusLine.Get(),
                     verticalFocusLine.Get()})
    if (part) part->SetActive(false);
  pressedTime = 0;
  // With the start index off the board, HoldBoard and the marking in ReleaseBoard ignore the
  // pointer until a new press lands on a cell.
  initialTouchIndexOnBoard = {-1, -1};
  prevTouchIndexOnBoard = {-1, -1};
  initialTouchPos = {-1, -1};
  if (areaCount) areaCount->SetActive(false);
  for (const auto& text : horizontalTagTextList) TintTag(text, tagColor);
  for (const auto& text : verticalTagTextList) TintTag(text, tagColor);
}

}  // namespace pixeltale
