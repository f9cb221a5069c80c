/*
 * Turns the board pointer into actions on the magnifying glass. MagnifierTouch reads the pointer
 * on each call and routes it as a press, a hold or a release. The press chooses between the glass,
 * the handle and a tap on the board, and the two bTouchMagnify flags carry that choice to the
 * holds until the release clears them. Dragging the glass also drives the cell selection through
 * dragMode; dragging the handle only moves the glass.
 */
#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/board_pointer.h"
#include "game/board/ingame_gestures.h"
#include "game/puzzle/ingame.h"

namespace pixeltale {

namespace {

// An empty handle or an inactive sprite counts as not hit, so a hidden glass cannot be grabbed.
bool Holds(const engine::Handle<engine::SpriteRenderer>& sprite, engine::Vec2 world) {
  return sprite && sprite->GetNode().ActiveInHierarchy() && sprite->WorldBounds().Contains(world);
}

// The glass's centre stays over the board.
engine::Vec3 OverBoard(const Ingame& ingame, engine::Vec2 at) {
  return {std::clamp(at.x, ingame.cornerMin.x, ingame.cornerMax.x), std::clamp(at.y, ingame.cornerMin.y, ingame.cornerMax.y),
          0};
}

void PressMagnifier(Ingame& ingame, const BoardPointer& pointer) {
  // Returns before either flag is set, so a press on the interface does not start a drag of the
  // glass.
  if (IsPressOverUi(ingame, pointer)) return;
  engine::Vec2 world = ScreenToBoardWorld(ingame, pointer.screenPosition);
  ingame.initialTouchPos = ingame.currentTouchPos = world;
  ingame.initialTouchIndexOnBoard = ingame.currentTouchIndexOnBoard = ingame.GetIndexOnBoard({world, 0});
  // The glass is tested before the handle, so where they overlap the drag selects cells.
  if (Holds(ingame.magnifyGlass, world)) {
    ingame.bTouchMagnifyGlass = true;
  } else if (Holds(ingame.magnifyHandle, world)) {
    ingame.bTouchMagnifyHandle = true;
  } else if (ingame.currentTouchIndexOnBoard.IsOnBoard()) {
    // A tap elsewhere on the board brings the glass there.
    PlaySelectSound();
    ingame.prevTouchIndexOnBoard = ingame.currentTouchIndexOnBoard;
    ingame.SetFocusLineTransform(ingame.currentTouchIndexOnBoard);
    ingame.SetMagnifyPosition({world, 0});
  }
}

// The glass follows the finger and the cells under its centre are selected as by a finger.
void DragGlass(Ingame& ingame, const BoardPointer& pointer, engine::Vec2 world) {
  // After a press off the board the glass stays put, even if the finger later crosses onto the
  // board.
  if (!ingame.initialTouchIndexOnBoard.IsOnBoard()) return;
  if (pointer.bStylus) ShowPenCancel(ingame);
  ingame.currentTouchPos = world;
  // The cell comes from the finger's real position; only the glass is held within the board's
  // corners.
  ingame.currentTouchIndexOnBoard = ingame.GetIndexOnBoard({world, 0});
  ingame.SetMagnifyPosition(OverBoard(ingame, world));
  // The first hold turns None into FillTile and sets up the selected area; later holds apply the
  // direction rule to it.
  switch (ingame.dragMode) {
    case DragMode::FillTile: ApplyDirectionRule(ingame, true); break;
    case DragMode::None:
      ingame.dragMode = DragMode::FillTile;
      ingame.SetSelectedAreaTransformOnKeyDown();
      break;
    case DragMode::TileMove: break;
  }
}

// The handle stays under the finger; nothing is selected.
void DragHandle(Ingame& ingame, engine::Vec2 world) {
  ingame.currentTouchPos = world;
  engine::Node& handle = ingame.magnifyHandle->GetNode();
  float groupScale = handle.Parent() ? handle.Parent()->LocalScale().x : 1;
  // Subtracting the handle's scaled offset puts the handle, not the glass's centre, under the
  // finger: a finger at x = 5 with an offset of 2 and a group scale of 1.5 asks for a centre at x
  // = 2, which is then clamped to the board.
  ingame.SetMagnifyPosition(OverBoard(ingame, world - handle.LocalPosition().XY() * groupScale));
  ingame.ShowFocusUnderGlass();
}

void ReleaseMagnifier(Ingame& ingame, const BoardPointer& pointer) {
  // When the stylus is lifted over the cancel area this block is skipped, because PenCancel takes
  // that release itself and filling here would mark the abandoned selection.
  if (ingame.bTouchMagnifyGlass && (!pointer.bStylus || !IsPenCancelSelected(ingame))) {
    if (ingame.initialTouchIndexOnBoard.IsOnBoard() && ingame.dragMode == DragMode::FillTile)
      ingame.FillTileOnKeyUp(ingame.bFillCheck);
    ingame.ReleaseTouchProc();
    ingame.ShowFocusUnderGlass();
    if (pointer.bStylus) HidePenCancel(ingame);
  }
  // The glass settles on the centre of the cell under it.
  IndexPair index = ingame.GlassIndex();
  ingame.currentTouchIndexOnBoard = index;
  if (index.IsOnBoard()) {
    engine::Rect bounds = ingame.pixelTileRenderer->WorldBounds();
    float d = ingame.delTileSize;
    // The half steps from a cell's corner to its centre: with bounds.x = -2, tiles of 0.4 and
    // index.x = 3, the centre is -2 + 0.4 * 3.5 = -0.6.
    ingame.SetMagnifyPosition({bounds.x + d * (index.x + 0.5f), bounds.y + d * (index.y + 0.5f), 0});
  }
  ingame.bTouchMagnifyGlass = ingame.bTouchMagnifyHandle = false;
}

}  // namespace

void MagnifierTouch(Ingame& ingame) {
  BoardPointer pointer = ReadBoardPointer(ingame.GetWorld().GetServices().input);
  if (pointer.bPress) {
    PressMagnifier(ingame, pointer);
  } else if (pointer.bHold) {
    engine::Vec2 world = ScreenToBoardWorld(ingame, pointer.screenPosition);
    if (ingame.bTouchMagnifyGlass)
      DragGlass(ingame, pointer, world);
    else if (ingame.bTouchMagnifyHandle && ingame.magnifyHandle)
      DragHandle(ingame, world);
  } else if (pointer.bRelease) {
    ReleaseMagnifier(ingame, pointer);
  }
}

}  // namespace pixeltale
