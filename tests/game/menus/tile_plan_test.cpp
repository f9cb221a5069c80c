/*
 * Checks how PlanTileGrid combines a picture's saved progress, the list of pending reveal keys and
 * a lookup for half-played tiles into one look per tile and a solved count. The tests build a
 * MapData by hand, plan a grid and read the tiles back. The key list goes in as a modifiable
 * vector and is read again afterwards, because planning takes out the reveals it has used.
 */
#include "game/menus/tile_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/map_data.h"

namespace {

using pixeltale::MapData;
using pixeltale::PlanTileGrid;
using pixeltale::TileLook;

auto NoPlayState = [](const std::string&) { return false; };

TEST(TilePlan, SolvedSavedAndFreshTilesWithRevealsConsumed) {
  MapData record{false, {false, true, false, true}};
  // Tile 3 is solved and listed, so it reveals; tile 1 is solved but not listed, so it shows as
  // solved without one. The bare "2005" names no tile and stays.
  std::vector<std::string> clearKeys{"2005_3", "2005_0", "9999_1", "2005"};
  auto plan = PlanTileGrid(2005, &record, 4, clearKeys, [](const std::string& key) { return key == "2005_2"; });
  ASSERT_EQ(plan.tiles.size(), 4u);
  EXPECT_EQ(plan.solved, 2);
  EXPECT_EQ(plan.tiles[0].look, TileLook::Unsolved);
  EXPECT_EQ(plan.tiles[1].look, TileLook::Solved);
  EXPECT_FALSE(plan.tiles[1].bReveal);
  EXPECT_EQ(plan.tiles[2].look, TileLook::Saved);
  EXPECT_EQ(plan.tiles[3].look, TileLook::Solved);
  EXPECT_TRUE(plan.tiles[3].bReveal);
  // Only entries of solved tiles of this picture are consumed.
  EXPECT_EQ(clearKeys, (std::vector<std::string>{"2005_0", "9999_1", "2005"}));
}

TEST(TilePlan, FirstStoryPictureOffersOnlyItsThreeTilesUntilCleared) {
  MapData record{false, std::vector<bool>(25, true)};
  // Two entries are open, so 25 - 2 = 23 tiles count as solved, tile 0 among them although its
  // look is PreSolved.
  record.completeDivision[11] = record.completeDivision[13] = false;
  std::vector<std::string> clearKeys{"10001_12"};
  auto plan = PlanTileGrid(10001, &record, 25, clearKeys, NoPlayState);
  EXPECT_EQ(plan.solved, 23);
  EXPECT_EQ(plan.tiles[0].look, TileLook::PreSolved);
  EXPECT_EQ(plan.tiles[11].look, TileLook::Unsolved);
  EXPECT_EQ(plan.tiles[12].look, TileLook::Solved);
  EXPECT_TRUE(plan.tiles[12].bReveal);
  record.bClear = true;
  record.completeDivision.assign(25, true);
  plan = PlanTileGrid(10001, &record, 25, clearKeys, NoPlayState);
  EXPECT_EQ(plan.tiles[0].look, TileLook::Solved) << "once cleared every tile plays again";
}

TEST(TilePlan, ProgressOfTheWrongLengthShowsWhatItCovers) {
  struct Case {
    std::vector<bool> complete;
    int solved;
  };
  // The lists hold 0, 2 and 7 entries for four tiles. Missing entries count as unsolved and
  // surplus ones are ignored: of the six true values in the last list only those of tiles 0, 2 and
  // 3 count, which gives 3.
  for (const Case& c : {Case{{}, 0}, Case{{true, true}, 2}, Case{{true, false, true, true, true, true, true}, 3}}) {
    MapData record{false, c.complete};
    std::vector<std::string> clearKeys{"3001_9"};
    auto plan = PlanTileGrid(3001, &record, 4, clearKeys, NoPlayState);
    ASSERT_EQ(plan.tiles.size(), 4u);
    EXPECT_EQ(plan.solved, c.solved) << c.complete.size() << " entries";
    EXPECT_EQ(plan.tiles[3].look, c.complete.size() > 3 ? TileLook::Solved : TileLook::Unsolved);
    EXPECT_EQ(clearKeys.size(), 1u) << "a tile out of range reveals nothing";
  }
  // A null record stands for a picture without progress and must plan like an empty one.
  std::vector<std::string> none;
  EXPECT_EQ(PlanTileGrid(3001, nullptr, 4, none, NoPlayState).solved, 0);
}

}  // namespace
