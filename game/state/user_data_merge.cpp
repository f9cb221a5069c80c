/*
 * Merges two progress records in place and only reads the cloud side. Solved and seen flags are
 * joined with "or", still-to-be-played flags with "and", and pictures are matched by key, so the
 * order of the two lists does not matter.
 */
#include "game/state/user_data_merge.h"

#include <algorithm>

namespace pixeltale {

void MergeUserData(UserData& local, const UserData& cloud) {
  local.bEnding = local.bEnding || cloud.bEnding;
  local.bEnding2 = local.bEnding2 || cloud.bEnding2;
  local.hint = std::max(local.hint, cloud.hint);
  // These flags say "still to be played", so an animation played on either side stays played.
  for (int i = 0; i < UserData::kEpisodeCount; ++i) {
    local.chapterEntranceAnimList[i] = local.chapterEntranceAnimList[i] && cloud.chapterEntranceAnimList[i];
    local.chapterClearAnimList[i] = local.chapterClearAnimList[i] && cloud.chapterClearAnimList[i];
  }
  for (auto& [key, map] : local.mapData) {
    const MapData* other = cloud.FindMapData(key);
    if (!other) continue;
    map.bClear = map.bClear || other->bClear;
    // Only tiles that both sides have are joined: with 25 local and 20 cloud flags, the last five
    // local ones stay unchanged.
    size_t tiles = std::min(map.completeDivision.size(), other->completeDivision.size());
    for (size_t t = 0; t < tiles; ++t) map.completeDivision[t] = map.completeDivision[t] || other->completeDivision[t];
  }
}

}  // namespace pixeltale
