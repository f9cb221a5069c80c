#include "game/menus/episode_locks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/user_data.h"

namespace {

using pixeltale::StoryMenuEpisodes;

// Locked and new-marker flags of the thirteen episodes, as "L" (locked), "N" (open, new) or
// "-" (open, its picture solved).
std::string Looks(const std::vector<int>& cleared) {
  pixeltale::UserData data;
  for (const auto& episode : StoryMenuEpisodes()) data.mapData.push_back({episode.picture, {}});
  for (int key : cleared) data.FindMapData(key)->bClear = true;
  std::string looks;
  for (const auto& episode : StoryMenuEpisodes()) {
    auto look = pixeltale::LookOfEpisode(data, episode);
    looks += look.bLocked ? 'L' : look.bNewMarker ? 'N' : '-';
  }
  return looks;
}

TEST(EpisodeLocks, EachChainOpensEpisodeByEpisode) {
  struct Case {
    std::vector<int> cleared;
    const char* looks;  // part one's seven, then part two's six
  };
  for (const Case& c : {
           Case{{}, "NLLNLNL" "NLNLNL"},
           Case{{10001}, "-NLNLNL" "NLNLNL"},
           Case{{10001, 10004}, "--NNLNL" "NLNLNL"},
           Case{{10004}, "NLNNLNL" "NLNLNL"},  // a picture solved out of order opens the next one
           Case{{20003, 30002, 10011, 20009, 30006}, "NLL-N-N" "-N-N-N"},
           Case{{30004, 30008}, "NLLNLNL" "NLNLNL"},  // a locked episode shows no marker
       })
    EXPECT_EQ(Looks(c.cleared), c.looks);
}

}  // namespace
