/*
 * Holds the fixed list of story episodes and works out from the player's records how each one
 * looks in the menu. Nothing is stored: the look follows from the cleared pictures at each call.
 */
#include "game/menus/episode_locks.h"

#include "game/state/user_data.h"

namespace pixeltale {

namespace {

bool IsCleared(const UserData& userData, int key) {
  const MapData* record = userData.FindMapData(key);
  return record && record->bClear;
}

}  // namespace

// Rows must stay in the order of the menu's buttons. Within a chain each row is locked until the
// picture of the row before it is cleared, and a chain's head has 0.
const std::array<EpisodeEntry, 13>& StoryMenuEpisodes() {
  static const std::array<EpisodeEntry, 13> table{{
      {1, "Chapter1_1", "Chapter1_1", 10001, 0},
      {1, "Chapter1_2", "Chapter1_1", 10004, 10001},
      {1, "Chapter1_3", "Chapter1_1", 10008, 10004},
      {1, "Chapter1_4", "Chapter1_4", 20003, 0},
      {1, "Chapter1_5", "Chapter1_4", 20006, 20003},
      {1, "Chapter1_6", "Chapter1_6", 30002, 0},
      {1, "Chapter1_7", "Chapter1_6", 30004, 30002},
      {2, "Chapter2_1", "Chapter2_1", 10011, 0},
      {2, "Chapter2_2", "Chapter2_1", 10014, 10011},
      {2, "Chapter2_3", "Chapter2_3", 20009, 0},
      {2, "Chapter2_4", "Chapter2_3", 20011, 20009},
      {2, "Chapter2_5", "Chapter2_5", 30006, 0},
      {2, "Chapter2_6", "Chapter2_5", 30008, 30006},
  }};
  return table;
}

EpisodeLook LookOfEpisode(const UserData& userData, const EpisodeEntry& episode) {
  EpisodeLook look;
  // Chapter1_2 is locked until 10001 is cleared, then wears the marker until its own picture 10004
  // is.
  look.bLocked = episode.lockedUntil != 0 && !IsCleared(userData, episode.lockedUntil);
  look.bNewMarker = !look.bLocked && !IsCleared(userData, episode.picture);
  return look;
}

}  // namespace pixeltale
