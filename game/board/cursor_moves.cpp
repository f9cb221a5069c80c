/*
 * Pure arithmetic for cursor steps: WrapStep moves a free cursor round the board, ExtendRun
 * stretches a run from a fixed start cell, and RepeatDelay sets the pace of a held arrow. No state
 * is kept, so callers store the returned cursor and direction themselves.
 */
#include "game/board/cursor_moves.h"

#include <algorithm>

namespace pixeltale {

namespace {

bool IsHorizontal(Arrow arrow) { return arrow == Arrow::Left || arrow == Arrow::Right; }

MouseDirection DirectionOf(Arrow arrow) {
  switch (arrow) {
    case Arrow::Left: return MouseDirection::Left;
    case Arrow::Right: return MouseDirection::Right;
    case Arrow::Up: return MouseDirection::Up;
    case Arrow::Down: return MouseDirection::Down;
  }
  return MouseDirection::None;
}

int Sign(Arrow arrow) { return arrow == Arrow::Left || arrow == Arrow::Down ? -1 : 1; }

}  // namespace

IndexPair WrapStep(IndexPair cursor, Arrow arrow, int cells, int size) {
  // The remainder of a negative number is negative in C++, hence the added size: on 10 cells, 2 -
  // 5 = -3 becomes 7.
  auto wrap = [size](int v) { return ((v % size) + size) % size; };
  int step = Sign(arrow) * cells;
  if (IsHorizontal(arrow))
    cursor.x = wrap(cursor.x + step);
  else
    cursor.y = wrap(cursor.y + step);
  return cursor;
}

RunStep ExtendRun(IndexPair start, IndexPair cursor, MouseDirection direction, Arrow arrow, int cells, int size) {
  bool bHorizontal = IsHorizontal(arrow);
  bool bRunHorizontal = direction == MouseDirection::Left || direction == MouseDirection::Right;
  bool bRunVertical = direction == MouseDirection::Up || direction == MouseDirection::Down;
  if ((bHorizontal && bRunVertical) || (!bHorizontal && bRunHorizontal)) return {cursor, direction};
  int& moved = bHorizontal ? cursor.x : cursor.y;
  moved = std::clamp(moved + Sign(arrow) * cells, 0, size - 1);
  int from = bHorizontal ? start.x : start.y;
  // Back on the start cell the run has no axis, so the next arrow may turn it.
  if (moved == from)
    direction = MouseDirection::None;
  else
    direction = moved < from ? DirectionOf(bHorizontal ? Arrow::Left : Arrow::Down)
                             : DirectionOf(bHorizontal ? Arrow::Right : Arrow::Up);
  return {cursor, direction};
}

float RepeatDelay(int speed) {
  if (speed < 0 || speed > 2) speed = 1;
  // Gives 0.4, 0.3 and 0.2 seconds for speeds 0, 1 and 2.
  return 0.4f - 0.1f * static_cast<float>(speed);
}

}  // namespace pixeltale
