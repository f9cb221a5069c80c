#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/board/ingame_gestures.h"
#include "game/puzzle/ingame.h"

namespace pixeltale {

namespace {

bool IsHorizontal(MouseDirection direction) {
  return direction == MouseDirection::Left || direction == MouseDirection::Right;
}

bool IsHorizontalOrUndecided(MouseDirection direction) {
  return direction == MouseDirection::None || IsHorizontal(direction);
}

bool IsVerticalOrUndecided(MouseDirection direction) {
  return direction == MouseDirection::None || direction == MouseDirection::Up || direction == MouseDirection::Down;
}

// A single-cell selection acts on the current index, so it becomes the start cell it shows.
void ClearDirection(Ingame& ingame) {
  ingame.mouseDirection = MouseDirection::None;
  ingame.currentTouchIndexOnBoard = ingame.initialTouchIndexOnBoard;
}

}  // namespace

// The first step away from the start cell fixes the axis, the horizontal one winning a diagonal
// step; coming back to the start column (or row) clears it so the run can turn. What is shown
// is always what a release would mark: a cleared run is the start cell alone, even when the
// finger has drifted off its row (or column), and a run is drawn in the frame its axis is fixed.
void ApplyDirectionRule(Ingame& ingame, bool bSounds) {
  IndexPair start = ingame.initialTouchIndexOnBoard;
  IndexPair current = ingame.currentTouchIndexOnBoard;
  IndexPair& previous = ingame.prevTouchIndexOnBoard;
  switch (ingame.mouseDirection) {
    case MouseDirection::Left:
    case MouseDirection::Right:
      if (bSounds && current.x != previous.x) {
        PlaySelectSound();
        previous = current;
      }
      if (current.x == start.x) ClearDirection(ingame);
      ingame.SetSelectedAreaTransformOnHorizontalDrag();
      break;
    case MouseDirection::Up:
    case MouseDirection::Down:
      if (bSounds && current.y != previous.y) {
        PlaySelectSound();
        previous = current;
      }
      if (current.y == start.y) ClearDirection(ingame);
      ingame.SetSelectedAreaTransformOnVerticalDrag();
      break;
    case MouseDirection::None:
      if (current.x < start.x)
        ingame.mouseDirection = MouseDirection::Left;
      else if (current.x > start.x)
        ingame.mouseDirection = MouseDirection::Right;
      else if (current.y > start.y)
        ingame.mouseDirection = MouseDirection::Up;
      else if (current.y < start.y)
        ingame.mouseDirection = MouseDirection::Down;
      if (IsHorizontal(ingame.mouseDirection))
        ingame.SetSelectedAreaTransformOnHorizontalDrag();
      else if (ingame.mouseDirection != MouseDirection::None)
        ingame.SetSelectedAreaTransformOnVerticalDrag();
      else
        ingame.SetSelectedAreaTransformOnKeyDown();
      break;
  }
}

// One world unit per second towards the cells beyond the edge the finger crossed; the clamp
// stops the board at its own edge.
void EdgeScroll(Ingame& ingame) {
  engine::Vec2 at = ingame.currentTouchPos;
  float step = ingame.GetWorld().GetClock().deltaTime;
  MouseDirection direction = ingame.mouseDirection;
  engine::Vec3 move;
  if (at.x < ingame.touchMoveCornerMin.x && IsHorizontalOrUndecided(direction))
    move = {step, 0, 0};
  else if (at.x > ingame.touchMoveCornerMax.x && IsHorizontalOrUndecided(direction))
    move = {-step, 0, 0};
  else if (at.y > ingame.touchMoveCornerMax.y && IsVerticalOrUndecided(direction))
    move = {0, -step, 0};
  else if (at.y < ingame.touchMoveCornerMin.y && IsVerticalOrUndecided(direction))
    move = {0, step, 0};
  else
    return;
  engine::Node& board = BoardNode(ingame);
  board.SetPosition(board.Position() + move);
  RelayoutAfterPan(ingame);
}

}  // namespace pixeltale
