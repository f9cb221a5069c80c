#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pixeltale {

struct MapData;

// How one tile button of a picture cut into tiles looks when its popup opens.
enum class TileLook {
  Unsolved,   // the plain unsolved tile
  Saved,      // unsolved, with a stored play state
  Solved,     // its part of the picture, playable again
  PreSolved,  // a tile the first story picture starts with: shown as the scene has it, not playable
};

struct TilePlan {
  TileLook look = TileLook::Unsolved;
  bool bReveal = false;  // solved since the popup last showed it
};

struct TileGridPlan {
  std::vector<TilePlan> tiles;  // one per tile of the picture
  int solved = 0;               // complete tiles, pre-solved ones included
};

// The first story picture starts with every tile solved but these three.
inline constexpr int kFirstStoryPicture = 10001;
bool IsFirstStoryPlayableTile(int tile);
// Until it is cleared its progress counts only those three: "{solved - 22} / 3".
std::string FirstStoryProgress(int solved);

// The grid of a picture with `tileCount` tiles from its progress record (null: nothing solved).
// The "{key}_{tile}" entries of `clearKeys` of tiles shown solved are consumed and marked for the
// reveal. A record listing more or fewer tiles than the picture has shows the tiles it covers.
TileGridPlan PlanTileGrid(int key, const MapData* record, int tileCount, std::vector<std::string>& clearKeys,
                          const std::function<bool(const std::string& playStateKey)>& bHasPlayState);

}  // namespace pixeltale
