#pragma once

#include <array>
#include <utility>
#include <vector>

#include "game/state/map_data.h"

namespace pixeltale {

// The player's lasting progress: hints, the two endings, every picture's solved tiles and the
// story animations still to be played.
struct UserData {
  static constexpr int kEpisodeCount = 13;
  static constexpr int kDefaultHint = 2;
  using EpisodeFlags = std::array<bool, kEpisodeCount>;

  bool bEnding = false;
  bool bEnding2 = false;
  int hint = kDefaultHint;
  // Picture key -> progress, normal pictures first, each family in catalogue order; the file is
  // written in this order.
  std::vector<std::pair<int, MapData>> mapData;
  // Indexed by episode: true while that episode's animation has yet to be played.
  EpisodeFlags chapterEntranceAnimList = AllEpisodes();
  EpisodeFlags chapterClearAnimList = AllEpisodes();

  MapData* FindMapData(int key);
  const MapData* FindMapData(int key) const;

  bool operator==(const UserData&) const = default;

 private:
  static constexpr EpisodeFlags AllEpisodes() {
    EpisodeFlags flags{};
    flags.fill(true);
    return flags;
  }
};

}  // namespace pixeltale
