/*
 * Works out how a picture's tiles should look, without touching any interface object. PlanTileGrid
 * reads the progress record, asks the caller about stored play states and takes reveals out of
 * clearKeys.
 */
#include "game/menus/tile_plan.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/puzzle/play_state.h"
#include "game/state/map_data.h"

namespace pixeltale {

bool IsFirstStoryPlayableTile(int tile) { return tile >= 11 && tile <= 13; }

// 22 tiles count as solved from the start, so 23 solved tiles give "1 / 3" and 25 give "3 / 3".
std::string FirstStoryProgress(int solved) { return std::to_string(solved - 22) + " / 3"; }

TileGridPlan PlanTileGrid(int key, const MapData* record, int tileCount, std::vector<std::string>& clearKeys,
                          const std::function<bool(const std::string& playStateKey)>& bHasPlayState) {
  TileGridPlan plan;
  plan.tiles.resize(std::max(0, tileCount));
  const std::vector<bool> none;
  const std::vector<bool>& complete = record ? record->completeDivision : none;
  if (record && static_cast<int>(complete.size()) != tileCount)
    engine::Log::Warning("picture ", key, " lists ", complete.size(), " tiles in its progress but has ", tileCount);
  // A missing record counts as not cleared.
  const bool bFirstStoryUnsolved = key == kFirstStoryPicture && !(record && record->bClear);
  for (int t = 0; t < tileCount; ++t) {
    TilePlan& tile = plan.tiles[t];
    const std::string tileKey = PlayStateKey(key, t, true);
    // Tiles past the end of a short record are treated as unsolved.
    if (t < static_cast<int>(complete.size()) && complete[t]) {
      ++plan.solved;
      if (bFirstStoryUnsolved && !IsFirstStoryPlayableTile(t)) {
        tile.look = TileLook::PreSolved;
        continue;
      }
      tile.look = TileLook::Solved;
      if (auto entry = std::find(clearKeys.begin(), clearKeys.end(), tileKey); entry != clearKeys.end()) {
        // Removing the key makes the reveal play once; the next plan finds no entry and shows the
        // tile solved straight away.
        clearKeys.erase(entry);
        tile.bReveal = true;
      }
    } else if (bFirstStoryUnsolved && !IsFirstStoryPlayableTile(t)) {
      tile.look = TileLook::PreSolved;
    } else {
      tile.look = bHasPlayState && bHasPlayState(tileKey) ? TileLook::Saved : TileLook::Unsolved;
    }
  }
  return plan;
}

}  // namespace pixeltale
