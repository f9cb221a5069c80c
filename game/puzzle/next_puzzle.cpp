/*
 * Picks what to open next with two nested circular searches: over the pictures of a group, and
 * within a cut picture over its tiles. Both begin at the current position and wrap, so each
 * candidate is tried at most once.
 */
#include "game/puzzle/next_puzzle.h"

#include <vector>

namespace pixeltale {

namespace {

// Subtracting 1 first keeps key 10 with 1 to 9: keys 1 to 10 give 0, 11 to 20 give 1.
int GroupOf(int key) { return (key - 1) / 10; }

bool IsTileSolved(const MapData* progress, int tile) {
  return progress && tile >= 0 && tile < static_cast<int>(progress->completeDivision.size()) &&
         progress->completeDivision[tile];
}

}  // namespace

std::optional<int> FindUnsolvedTile(const MapData* progress, int tileCount, int gridIndex) {
  if (tileCount <= 0) return std::nullopt;
  // The second modulo brings a negative index into range: -1 of 9 tiles gives 8.
  int start = ((gridIndex % tileCount) + tileCount) % tileCount;
  for (int i = 0; i < tileCount; ++i) {
    int tile = (start + i) % tileCount;
    if (!IsTileSolved(progress, tile)) return tile;
  }
  return std::nullopt;
}

std::optional<PuzzleChoice> FindNextNormalPuzzle(const InsertionOrderedMap<int, ImageInfo>& normalMap,
                                                 const UserData& userData, int imageKey, int gridIndex) {
  std::vector<const std::pair<int, ImageInfo>*> group;
  // Stays 0, the group's first picture, when imageKey isn't in the map.
  size_t start = 0;
  for (const auto& entry : normalMap) {
    if (GroupOf(entry.first) != GroupOf(imageKey)) continue;
    if (entry.first == imageKey) start = group.size();
    group.push_back(&entry);
  }
  for (size_t i = 0; i < group.size(); ++i) {
    const auto& [key, info] = *group[(start + i) % group.size()];
    const MapData* progress = userData.FindMapData(key);
    if (progress && progress->bClear) continue;
    if (info.TileCount() <= 1) return PuzzleChoice{key, 0};
    if (auto tile = FindUnsolvedTile(progress, info.TileCount(), gridIndex)) return PuzzleChoice{key, *tile};
  }
  return std::nullopt;
}

}  // namespace pixeltale
