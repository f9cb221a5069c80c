#pragma once

#include <optional>

#include "game/state/image_info.h"
#include "game/state/insertion_ordered_map.h"
#include "game/state/user_data.h"

namespace pixeltale {

// A puzzle to open: a picture and one of its tiles.
struct PuzzleChoice {
  int imageKey = 0;
  int gridIndex = 0;
  bool operator==(const PuzzleChoice&) const = default;
};

// The first unsolved tile from `gridIndex` on, going round over all `tileCount` tiles; a tile
// without a progress entry counts as unsolved.
std::optional<int> FindUnsolvedTile(const MapData* progress, int tileCount, int gridIndex);

// The next unsolved normal puzzle in the group of the current picture (the pictures whose
// (key - 1) / 10 is the same), in catalogue order: from the current picture forward and round
// to the one before it. Tiles of a cut picture are searched from `gridIndex` on. None when the
// whole group is solved.
std::optional<PuzzleChoice> FindNextNormalPuzzle(const InsertionOrderedMap<int, ImageInfo>& normalMap,
                                                 const UserData& userData, int imageKey, int gridIndex);

}  // namespace pixeltale
