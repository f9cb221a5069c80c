#include "game/board/board_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pixeltale {

namespace {

// One part of the block, placed relative to the board's lower-left corner.
struct Part {
  float dx, dy, width, height;
};

// The lower-left corners at which a part overlaps a control form an open rectangle.
struct Forbidden {
  float xLow, xHigh, yLow, yHigh;
  bool Contains(float x, float y) const { return x > xLow && x < xHigh && y > yLow && y < yHigh; }
};

constexpr float kSmallestScale = 0.4f;
constexpr float kScaleStep = 0.01f;
// A pixel less on the board's side weighs as much as this many pixels of moving it: a board
// that a few pixels more would let stay in place shrinks by them rather than step far aside.
constexpr float kShrinkWeight = 4;
// A step sideways weighs this many steps up or down: the board keeps to the column of the
// controls it was placed beside, while rising or sinking a little goes unnoticed.
constexpr float kSidewaysWeight = 2;

}  // namespace

engine::Rect FitBoard(const BoardFitRequest& request) {
  const engine::Rect& area = request.area;
  engine::Vec2 center = request.board.Center();
  float side = request.board.width;
  float bestCost = std::numeric_limits<float>::max();
  engine::Rect bestRect;
  for (float scale = 1; scale >= kSmallestScale; scale -= kScaleStep) {
    float shrinkCost = kShrinkWeight * side * (1 - scale);
    if (shrinkCost >= bestCost) break;
    float s = side * scale, left = request.clueLeft * scale, top = request.clueTop * scale;
    float lives = request.livesStrip;
    float xMin = area.x + left, xMax = std::min(area.XMax(), request.boardRightLimit) - s;
    float yMin = area.y + lives, yMax = area.YMax() - top - s;
    if (xMin > xMax || yMin > yMax) continue;

    const Part parts[] = {{-left, 0, left, s}, {0, -lives, s, s + lives}, {0, s, s, top}};
    std::vector<Forbidden> forbidden;
    std::vector<float> xs{std::clamp(center.x - s / 2, xMin, xMax), xMin, xMax};
    std::vector<float> ys{std::clamp(center.y - s / 2, yMin, yMax), yMin, yMax};
    for (const engine::Rect& control : request.controls)
      for (const Part& part : parts) {
        if (part.width <= 0 || part.height <= 0) continue;
        Forbidden f{control.x - part.dx - part.width, control.XMax() - part.dx, control.y - part.dy - part.height,
                    control.YMax() - part.dy};
        forbidden.push_back(f);
        xs.insert(xs.end(), {f.xLow, f.xHigh});
        ys.insert(ys.end(), {f.yLow, f.yHigh});
      }

    // The nearest allowed corner lies on the preferred place or on the edges of a forbidden
    // rectangle, so those candidates are enough.
    engine::Vec2 preferred{center.x - s / 2, center.y - s / 2};
    float bestDistance = std::numeric_limits<float>::max();
    engine::Vec2 best;
    for (float x : xs) {
      if (x < xMin || x > xMax) continue;
      for (float y : ys) {
        if (y < yMin || y > yMax) continue;
        bool bFree = std::none_of(forbidden.begin(), forbidden.end(), [&](const Forbidden& f) { return f.Contains(x, y); });
        float distance = std::hypot(kSidewaysWeight * (x - preferred.x), y - preferred.y);
        if (bFree && distance < bestDistance) {
          bestDistance = distance;
          best = {x, y};
        }
      }
    }
    if (bestDistance < std::numeric_limits<float>::max() && bestDistance + shrinkCost < bestCost) {
      bestCost = bestDistance + shrinkCost;
      bestRect = {best.x, best.y, s, s};
    }
  }
  if (bestCost < std::numeric_limits<float>::max()) return bestRect;
  float s = side * kSmallestScale;
  float x = std::max(area.x + request.clueLeft * kSmallestScale,
                     std::min(std::min(area.XMax(), request.boardRightLimit) - s, center.x - s / 2));
  float y = std::max(area.y + request.livesStrip, std::min(area.YMax() - request.clueTop * kSmallestScale - s, center.y - s / 2));
  return {x, y, s, s};
}

}  // namespace pixeltale
