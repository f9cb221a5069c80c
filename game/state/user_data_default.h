#pragma once

#include <vector>

#include "game/state/user_data.h"

namespace pixeltale {

class ImageInfoManager;

// What the default record needs to know of one catalogue picture.
struct PictureTiles {
  int key = 0;
  int across = 1;
  int down = 1;
};

// The first story picture, whose story starts with all but three of its tiles already solved.
inline constexpr int kFirstStoryPictureKey = 10001;
inline constexpr int kFirstStoryOpenTiles[] = {11, 12, 13};

// The record of a first start: nothing solved beyond the first story picture's given tiles,
// every story animation still to be played, two hints.
UserData CreateDefaultUserData(const std::vector<PictureTiles>& normalPictures,
                               const std::vector<PictureTiles>& bigPictures);
UserData CreateDefaultUserData(const ImageInfoManager& catalogue);

}  // namespace pixeltale
