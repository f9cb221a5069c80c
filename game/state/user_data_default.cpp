/*
 * Builds a first start's record by reducing each catalogue picture to a key and a grid size, then
 * giving it one flag per tile. Normal pictures go in before big ones, which is also the order in
 * which the record is written. The overload that takes two lists works without a catalogue; the
 * other converts and forwards to it.
 */
#include "game/state/user_data_default.h"

#include <algorithm>
#include <iterator>

#include "game/state/image_info_manager.h"

namespace pixeltale {

namespace {

MapData NormalPictureDefault(const PictureTiles& picture) {
  MapData map;
  bool bSingleTile = picture.across == 1 && picture.down == 1;
  // A 1 by 1 picture gets no tile flags: bClear alone carries its progress, and the JSON reader
  // then skips its tile list. A 3 by 2 picture gets six.
  if (!bSingleTile) map.completeDivision.assign(static_cast<size_t>(std::max(0, picture.across * picture.down)), false);
  return map;
}

MapData BigPictureDefault(const PictureTiles& picture) {
  MapData map;
  map.completeDivision.assign(static_cast<size_t>(std::max(0, picture.across * picture.down)), false);
  if (picture.key == kFirstStoryPictureKey) {
    // Tiles not listed as open start solved: of 25 tiles, 11, 12 and 13 stay open and 22 are
    // given.
    for (size_t tile = 0; tile < map.completeDivision.size(); ++tile)
      map.completeDivision[tile] = std::find(std::begin(kFirstStoryOpenTiles), std::end(kFirstStoryOpenTiles),
                                             static_cast<int>(tile)) == std::end(kFirstStoryOpenTiles);
  }
  return map;
}

std::vector<PictureTiles> TilesOf(const InsertionOrderedMap<int, ImageInfo>& pictures) {
  std::vector<PictureTiles> tiles;
  tiles.reserve(pictures.Size());
  for (const auto& [key, info] : pictures)
    tiles.push_back({key, static_cast<int>(info.gridByCellCount.x), static_cast<int>(info.gridByCellCount.y)});
  return tiles;
}

}  // namespace

UserData CreateDefaultUserData(const std::vector<PictureTiles>& normalPictures,
                               const std::vector<PictureTiles>& bigPictures) {
  UserData data;
  data.mapData.reserve(normalPictures.size() + bigPictures.size());
  for (const auto& picture : normalPictures) data.mapData.emplace_back(picture.key, NormalPictureDefault(picture));
  for (const auto& picture : bigPictures) data.mapData.emplace_back(picture.key, BigPictureDefault(picture));
  return data;
}

UserData CreateDefaultUserData(const ImageInfoManager& catalogue) {
  return CreateDefaultUserData(TilesOf(catalogue.normalImageInfoContainer), TilesOf(catalogue.bigImageInfoContainer));
}

}  // namespace pixeltale
