#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace pixeltale {

struct CardPlacement {
  engine::Rect rect;  // where the card goes, at `scale`
  float scale = 1;
};

// Where a card of `size` goes inside `area` without covering any of `keepClear`, `gap` away from
// each of them and from the area's edges: at the largest scale from 1 down to `minScale` that
// leaves room, and there at the free spot whose centre is nearest `preferred`. Nothing when not
// even the smallest card fits.
std::optional<CardPlacement> PlaceCardClear(engine::Rect area, const std::vector<engine::Rect>& keepClear,
                                            engine::Vec2 size, float gap, engine::Vec2 preferred, float minScale);

}  // namespace pixeltale
