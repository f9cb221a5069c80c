/*
 * Finds a place for a card by trying scales from full size downwards and, at each, testing a small
 * grid of candidate positions. The area is shrunk and the obstacles are grown by the gap
 * beforehand, so a plain overlap test is enough later. The first scale with a free spot wins, even
 * if a smaller card could sit closer to the preferred point.
 */
#include "game/tutorial/card_placement.h"

#include <algorithm>
#include <cmath>

namespace pixeltale {

namespace {

constexpr float kScaleStep = 0.05f;

engine::Rect Grown(engine::Rect r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// A free spot, if there is one, touches an edge of the area or of something kept clear on each
// axis, or is the preferred spot itself on that axis: those are the only offsets worth trying.
std::vector<float> Offsets(float low, float high, float side, float preferred,
                           const std::vector<engine::Rect>& blocked, bool bHorizontal) {
  std::vector<float> out{low, high - side, preferred - side / 2};
  for (const engine::Rect& r : blocked) {
    out.push_back(bHorizontal ? r.XMax() : r.YMax());
    out.push_back((bHorizontal ? r.x : r.y) - side);
  }
  // A card too big for the area loses all its candidates here, which leaves the grid empty and
  // moves the search on to the next scale.
  std::erase_if(out, [&](float at) { return at < low || at + side > high; });
  return out;
}

}  // namespace

std::optional<CardPlacement> PlaceCardClear(engine::Rect area, const std::vector<engine::Rect>& keepClear,
                                            engine::Vec2 size, float gap, engine::Vec2 preferred, float minScale) {
  const engine::Rect inner = Grown(area, -gap);
  std::vector<engine::Rect> blocked;
  // Empty rectangles are dropped before growing; a zero-sized one would otherwise become an
  // obstacle two gaps wide.
  for (const engine::Rect& r : keepClear)
    if (r.width > 0 && r.height > 0) blocked.push_back(Grown(r, gap));
  // The small addition makes up for float rounding: for minScale 0.8 the quotient may fall just
  // under 4, and flooring it would lose the 0.8 step. A minScale clearly above 1 gives a negative
  // count, so nothing is tried.
  const int steps = static_cast<int>(std::floor((1 - minScale) / kScaleStep + 1e-3f));
  for (int step = 0; step <= steps; ++step) {
    const float scale = 1 - step * kScaleStep;
    const engine::Vec2 side = size * scale;
    std::optional<CardPlacement> best;
    float bestDistance = 0;
    for (float x : Offsets(inner.x, inner.XMax(), side.x, preferred.x, blocked, true))
      for (float y : Offsets(inner.y, inner.YMax(), side.y, preferred.y, blocked, false)) {
        const engine::Rect card{x, y, side.x, side.y};
        if (std::any_of(blocked.begin(), blocked.end(), [&](const engine::Rect& r) { return r.Overlaps(card); }))
          continue;
        const engine::Vec2 off = card.Center() - preferred;
        // The squared distance ranks the spots just as well without a root, and the strict
        // comparison keeps the earlier candidate on a tie.
        const float distance = off.x * off.x + off.y * off.y;
        if (!best || distance < bestDistance) {
          best = CardPlacement{card, scale};
          bestDistance = distance;
        }
      }
    if (best) return best;
  }
  return std::nullopt;
}

}  // namespace pixeltale
