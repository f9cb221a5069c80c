#pragma once

#include <vector>

namespace pixeltale {

// Progress of one catalogue picture.
struct MapData {
  bool bClear = false;
  // One entry per tile in tile order, true when solved; empty for a single-tile picture.
  std::vector<bool> completeDivision;

  bool operator==(const MapData&) const = default;
};

}  // namespace pixeltale
