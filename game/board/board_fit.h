#pragma once

#include <vector>

#include "engine/core/math.h"

namespace pixeltale {

// Where the board goes on a screen, in screen pixels (origin bottom-left). The board with the
// row clues to its left, the column clues above it and the lives strip under it must lie inside
// `area`, keep clear of every control, and stay as large and as close to where it was placed as
// the screen allows.
struct BoardFitRequest {
  engine::Rect area;           // everything stays inside (safe area less margins, bottom reserve)
  float boardRightLimit = 0;   // the board's right edge stays left of this
  engine::Rect board;          // the board at its preferred size and place
  float clueLeft = 0;          // how far the row clues reach left of the board, at that size
  float clueTop = 0;           // how far the column clues reach above the board, at that size
  float livesStrip = 0;        // kept free under the board for the lives indicator, any size
  std::vector<engine::Rect> controls;  // already grown by the gap to keep from them
};

// The board's new rectangle; the clues scale with it. A little less size is traded for a
// place much nearer the preferred one. When nothing fits even at the smallest size tried, the
// smallest size is kept inside the area, overlaps and all.
engine::Rect FitBoard(const BoardFitRequest& request);

}  // namespace pixeltale
