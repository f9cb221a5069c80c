/*
 * Plays the board from the keyboard: arrows move the cursor cell, a held pen key turns those moves
 * into a run that is marked on release, and plus and minus zoom about the cursor. KeyboardPlay
 * runs the three steps in turn, and they share the cursor, the start cell, the run's direction and
 * heldPenKey with the touch code's selection drawing.
 */
#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/board/board_cell_point.h"
#include "game/board/cursor_moves.h"
#include "game/board/ingame_gestures.h"
#include "game/puzzle/ingame.h"
#include "game/state/preference_keys.h"

namespace pixeltale {

namespace {

constexpr float kKeyZoomStep = 1.25f;
constexpr int kShiftCells = 5;

struct ArrowKey {
  engine::Key key;
  Arrow arrow;
};
// The order is a priority: KeyboardArrows takes the first held key, so Left wins over Up.
constexpr ArrowKey kArrowKeys[] = {{engine::Key::Left, Arrow::Left},
                                   {engine::Key::Right, Arrow::Right},
                                   {engine::Key::Up, Arrow::Up},
                                   {engine::Key::Down, Arrow::Down}};

bool FillKeyHeld(const engine::Input& input) {
  return input.KeyHeld(engine::Key::Space) || input.KeyHeld(engine::Key::Z);
}
bool FillKeyDown(const engine::Input& input) {
  return input.KeyDown(engine::Key::Space) || input.KeyDown(engine::Key::Z);
}

}  // namespace

// Pen keys go before arrows, so a pen pressed in the same frame fixes the start cell before the
// cursor moves, and a released one marks the run before an arrow can change it.
void Ingame::KeyboardPlay() {
  const engine::Input& input = GetWorld().GetServices().input;
  // A finger or the mouse on the board owns the selection; Control belongs to undo.
  if (input.TouchCount() > 0 || input.MouseButtonHeld(0) || input.KeyHeld(engine::Key::Control)) return;
  KeyboardPenKeys();
  KeyboardArrows();
  KeyboardZoom();
}

// Makes sure the cursor is on this board. A valid cursor is kept and its start cell left alone;
// otherwise both go to the top left cell, {0, 9} on a board of 10, as y runs from the bottom.
void Ingame::PlaceCursor() {
  if (currentTouchIndexOnBoard.IsOnBoard() && currentTouchIndexOnBoard.x < Size() &&
      currentTouchIndexOnBoard.y < Size())
    return;
  currentTouchIndexOnBoard = {0, Size() - 1};
  initialTouchIndexOnBoard = currentTouchIndexOnBoard;
}

// A press fixes the start cell and the pen, and the release marks the run. While one pen is held
// the other is ignored, and fill wins if both go down in the same frame.
void Ingame::KeyboardPenKeys() {
  const engine::Input& input = GetWorld().GetServices().input;
  if (heldPenKey == KeyPen::None) {
    bool bFill = FillKeyDown(input);
    if (!bFill && !input.KeyDown(engine::Key::X)) return;
    PlaceCursor();
    heldPenKey = bFill ? KeyPen::Fill : KeyPen::Cross;
    initialTouchIndexOnBoard = currentTouchIndexOnBoard;
    mouseDirection = MouseDirection::None;
    SetSelectedAreaTransformOnKeyDown();
    return;
  }
  bool bFill = heldPenKey == KeyPen::Fill;
  // Tests the held state, not a key-up event, so a release during a frame KeyboardPlay skipped is
  // still noticed later. Fill lasts until both Space and Z are up.
  if (bFill ? FillKeyHeld(input) : input.KeyHeld(engine::Key::X)) return;
  heldPenKey = KeyPen::None;
  FillTileOnKeyUp(bFill);
  ReleaseTouchProc();
  if (!bPlayingGame) return;  // the mark finished the puzzle or its lives
  initialTouchIndexOnBoard = currentTouchIndexOnBoard;
  SetSelectedAreaTransformOnKeyDown();
}

void Ingame::KeyboardArrows() {
  auto& world = GetWorld();
  const engine::Input& input = world.GetServices().input;
  const ArrowKey* held = nullptr;
  for (const ArrowKey& key : kArrowKeys)
    if (input.KeyHeld(key.key)) {
      held = &key;
      break;
    }
  if (!held) {
    // With no delay left over, the next press moves the cursor in its first frame.
    keyboardKeyDelay = 0;
    return;
  }
  keyboardKeyDelay -= world.GetClock().deltaTime;
  if (keyboardKeyDelay > 0) return;
  keyboardKeyDelay = RepeatDelay(world.GetServices().preferences.GetInt(prefs::kControlPadSpeed, 1));

  // Read before PlaceCursor makes the cursor valid: without a pen held, the first arrow only
  // brings the cursor up and does not step.
  bool bFresh = !currentTouchIndexOnBoard.IsOnBoard();
  PlaceCursor();
  int cells = input.KeyHeld(engine::Key::Shift) ? kShiftCells : 1;
  if (heldPenKey != KeyPen::None) {
    RunStep step = ExtendRun(initialTouchIndexOnBoard, currentTouchIndexOnBoard, mouseDirection, held->arrow, cells, Size());
    currentTouchIndexOnBoard = step.cursor;
    mouseDirection = step.direction;
  } else if (!bFresh) {
    currentTouchIndexOnBoard = WrapStep(currentTouchIndexOnBoard, held->arrow, cells, Size());
    // With no pen held the start cell follows the cursor, so the selection stays a single cell.
    initialTouchIndexOnBoard = currentTouchIndexOnBoard;
  }
  KeepCursorInView();
  ShowCursorRun();
}

void Ingame::ShowCursorRun() {
  switch (mouseDirection) {
    case MouseDirection::Left:
    case MouseDirection::Right: SetSelectedAreaTransformOnHorizontalDrag(); break;
    case MouseDirection::Up:
    case MouseDirection::Down: SetSelectedAreaTransformOnVerticalDrag(); break;
    case MouseDirection::None: SetSelectedAreaTransformOnKeyDown(); break;
  }
}

// Shifts a zoomed board, not the camera, by just enough to bring the cursor's whole cell into the
// window. With a half cell of 0.2 and the right edge at 3, a cell centred on 2.9 reaches 3.1 and
// the board moves by -0.1.
void Ingame::KeepCursorInView() {
  if (IsAtHomeScale(*this)) return;
  engine::Vec2 cell = mainCamera->ScreenToWorldPoint(CellCentreOnScreen(*this, {static_cast<float>(currentTouchIndexOnBoard.x),
                                                                                static_cast<float>(currentTouchIndexOnBoard.y)}));
  float half = delTileSize / 2;
  engine::Vec2 shift{0, 0};
  if (cell.x - half < cornerMin.x) shift.x = cornerMin.x - (cell.x - half);
  if (cell.x + half > cornerMax.x) shift.x = cornerMax.x - (cell.x + half);
  if (cell.y - half < cornerMin.y) shift.y = cornerMin.y - (cell.y - half);
  if (cell.y + half > cornerMax.y) shift.y = cornerMax.y - (cell.y + half);
  if (shift.x == 0 && shift.y == 0) return;
  engine::Node& fill = BoardNode(*this);
  fill.SetPosition({fill.Position().XY() + shift, 0});
  RelayoutAfterPan(*this);
}

void Ingame::KeyboardZoom() {
  const engine::Input& input = GetWorld().GetServices().input;
  bool bIn = input.KeyDown(engine::Key::Plus), bOut = input.KeyDown(engine::Key::Minus);
  // Neither key, or both at once, means no zoom.
  if (bIn == bOut || IsZoomHeldByControls(*this)) return;
  PlaceCursor();
  engine::Node& fill = BoardNode(*this);
  float scale = fill.LocalScale().x;
  engine::Vec2 anchor = mainCamera->ScreenToWorldPoint(CellCentreOnScreen(
      *this, {static_cast<float>(currentTouchIndexOnBoard.x), static_cast<float>(currentTouchIndexOnBoard.y)}));
  // The last argument is the board's offset from the cursor's cell at scale 1. An offset of -1 at
  // scale 2 is passed as -0.5 and becomes -1.25 at scale 2.5, which keeps the cell under the same
  // point.
  ZoomBoardAbout(*this, bIn ? scale * kKeyZoomStep : scale / kKeyZoomStep, anchor, (fill.Position().XY() - anchor) / scale);
  KeepCursorInView();
  ShowCursorRun();
}

}  // namespace pixeltale
