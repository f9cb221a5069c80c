/*
 * Finds a picture's progress by a linear search on its key. The pointer goes into the vector, so
 * adding pictures can invalidate it.
 */
#include "game/state/user_data.h"

#include <algorithm>

namespace pixeltale {

// Reuses the const search; casting const away is valid because this object is not const.
MapData* UserData::FindMapData(int key) {
  return const_cast<MapData*>(static_cast<const UserData&>(*this).FindMapData(key));
}

const MapData* UserData::FindMapData(int key) const {
  auto it = std::find_if(mapData.begin(), mapData.end(), [key](const auto& entry) { return entry.first == key; });
  return it == mapData.end() ? nullptr : &it->second;
}

}  // namespace pixeltale
