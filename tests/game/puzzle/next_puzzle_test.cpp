/*
 * Checks two things that follow from saved progress: whether a new award is due and which puzzle
 * opens next. The award list is parsed from JSON, its counts add up to thresholds per category,
 * and a clear count that moves across a threshold earns an award. The search for the next puzzle
 * looks for an unsolved tile within a picture and for an unsolved picture within its group, both
 * times going round from the current place.
 */
#include "game/puzzle/next_puzzle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "game/state/normal_award_list.h"
#include "game/state/normal_clear_count.h"

namespace {

using pixeltale::MapData;
using pixeltale::NormalAward;
using pixeltale::PuzzleChoice;

// Category "10" with thresholds 5, 10, 20, then two awards of "15" (thresholds 3, 7).
const char* kAwardList = R"([
  {"Category": "10", "Count": 5, "ImageName": "Rug"},
  {"Category": 10, "Count": "5", "ImageName": "Stool"},
  {"Category": "10", "Count": 10, "ImageName": "Teacup"},
  {"Category": "15", "Count": 3, "ImageName": "Lamp"},
  {"Category": "15", "Count": 4, "ImageName": "Vase"}
])";

TEST(NormalAwardListTest, ReadsTextOrNumbersAndKeepsEveryPosition) {
  auto awards = pixeltale::ParseNormalAwardList(kAwardList);
  ASSERT_EQ(awards.size(), 5u);
  // The second entry writes the category as a number and the count as text, and both must read
  // like the usual spelling.
  EXPECT_EQ(awards[1].category, "10");
  EXPECT_EQ(awards[1].count, 5);
  EXPECT_EQ(awards[4].imageName, "Vase");

  // The bare 7 is no object but still takes position 1, which is why the entry with count 2 is
  // found at position 2.
  auto damaged = pixeltale::ParseNormalAwardList(
      R"([{"Category": "10", "Count": "five"}, 7, {"Count": 2}, {"Count": 2000000000}, {"Count": "2000000000"}])");
  ASSERT_EQ(damaged.size(), 5u) << "a damaged entry keeps its place";
  EXPECT_EQ(damaged[0].count, 0);
  EXPECT_EQ(damaged[0].category, "10");
  EXPECT_EQ(damaged[2].count, 2);
  EXPECT_EQ(damaged[3].count, 0) << "a count past the cap is unreadable";
  EXPECT_EQ(damaged[4].count, 0) << "as text too";
  // An object at the top level and text that breaks off both give an empty list.
  EXPECT_TRUE(pixeltale::ParseNormalAwardList("{\"Category\": \"10\"}").empty());
  EXPECT_TRUE(pixeltale::ParseNormalAwardList("[{").empty());
}

TEST(NormalAwardListTest, ShippedListHoldsTenSixAndThreeAwards) {
  std::ifstream file(std::string(PIXELTALE_SOURCE_DIR) + "/assets/awards/normal_award_list.json");
  std::stringstream text;
  text << file.rdbuf();
  auto awards = pixeltale::ParseNormalAwardList(text.str());
  ASSERT_EQ(awards.size(), 19u);
  for (size_t i = 0; i < awards.size(); ++i) {
    // Positions 0 to 9, 10 to 15 and 16 to 18 form the three categories, 10 + 6 + 3 = 19.
    EXPECT_EQ(awards[i].category, i < 10 ? "10" : i < 16 ? "15" : "20") << i;
    EXPECT_GT(awards[i].count, 0) << i;
    EXPECT_FALSE(awards[i].imageName.empty()) << i;
  }
}

TEST(NormalAwardListTest, NewAwardWhenAThresholdOfTheCategoryIsCrossed) {
  auto awards = pixeltale::ParseNormalAwardList(kAwardList);
  struct Case {
    const char* category;
    int prev, cleared;
    bool bNew;
  };
  // Counts are steps, not totals: 5, 5 and 10 add up to the thresholds 5, 10 and 20. An award is
  // new when a threshold lies above prev and at or below cleared, so 9 to 10 earns one and 10 to
  // 11 doesn't. Category "20" has no entry in this list, so even 50 clears earn nothing.
  for (const Case& c : {Case{"10", 9, 10, true}, Case{"10", 10, 11, false}, Case{"10", 4, 5, true},
                        Case{"10", 5, 9, false}, Case{"10", 19, 20, true}, Case{"10", 20, 30, false},
                        Case{"15", 2, 3, true}, Case{"15", 3, 6, false}, Case{"15", 6, 7, true},
                        Case{"20", 0, 50, false}, Case{"10", -1, 5, true}})
    EXPECT_EQ(pixeltale::ReachesNewNormalAward(awards, c.category, c.prev, c.cleared), c.bNew)
        << c.category << " " << c.prev << " -> " << c.cleared;

  // Running sums past the int range: a wrapped sum would put the third threshold at 1.
  const int most = std::numeric_limits<int>::max();
  // With a 32-bit int, most + most would wrap to -2 and adding 3 would give 1, which lies between
  // 0 and 5 and would pass for a crossed threshold.
  std::vector<NormalAward> huge{{"10", most, "A"}, {"10", most, "B"}, {"10", 3, "C"}};
  EXPECT_FALSE(pixeltale::ReachesNewNormalAward(huge, "10", 0, 5));
}

TEST(NormalClearCountTest, CountsSolvedTilesAndClearedSingleTilePictures) {
  pixeltale::UserData data;
  // For category "10", 1001 has no tile list and counts 1 for being cleared, 1002 counts 0, 1003
  // counts its three true tiles and 1004 its two; the cleared flag of 1004 adds nothing on top.
  // 2001 falls under "15".
  data.mapData = {{1001, {true, {}}},
                  {1002, {false, {}}},
                  {1003, {false, {true, false, true, true}}},
                  {1004, {true, {true, true}}},
                  {2001, {true, {}}},
                  {10001, {true, {}}}};
  EXPECT_EQ(pixeltale::NormalClearCount(data, "10"), 1 + 3 + 2);
  EXPECT_EQ(pixeltale::NormalClearCount(data, "15"), 1);
  EXPECT_EQ(pixeltale::NormalClearCount(data, "20"), 0);
  // The cleared picture 10001 has the category "", yet asking for "" must count nothing.
  EXPECT_EQ(pixeltale::NormalClearCount(data, ""), 0);
  EXPECT_EQ(pixeltale::NormalCategoryOfKey(3999), "20");
  EXPECT_EQ(pixeltale::NormalCategoryOfKey(10001), "");
}

TEST(FindUnsolvedTileTest, GoesRoundFromTheCurrentTile) {
  MapData bigPicture{false, {false, true, true, true}};
  EXPECT_EQ(pixeltale::FindUnsolvedTile(&bigPicture, 4, 3), 0) << "tile 3, then tile 0";
  MapData middle{false, {true, false, true, false}};
  EXPECT_EQ(pixeltale::FindUnsolvedTile(&middle, 4, 2), 3);
  // Index 7 wraps to 7 % 4 = 3, and tile 3 is itself unsolved.
  EXPECT_EQ(pixeltale::FindUnsolvedTile(&middle, 4, 7), 3) << "an index past the end wraps";
  MapData solved{true, {true, true, true, true}};
  EXPECT_EQ(pixeltale::FindUnsolvedTile(&solved, 4, 1), std::nullopt);
  MapData shortList{false, {true, true}};
  EXPECT_EQ(pixeltale::FindUnsolvedTile(&shortList, 4, 0), 2) << "tiles without an entry are unsolved";
  EXPECT_EQ(pixeltale::FindUnsolvedTile(nullptr, 4, 1), 1);
  // Without tiles there is nothing to go round, so the result is empty even though the record has
  // open entries.
  EXPECT_EQ(pixeltale::FindUnsolvedTile(&middle, 0, 0), std::nullopt);
}

// Group 100 holds 1001, 1002 (2 x 2 tiles), 1003 and 1004; 1011 belongs to the next group.
struct NextNormalPuzzleTest : ::testing::Test {
  pixeltale::InsertionOrderedMap<int, pixeltale::ImageInfo> catalogue;
  pixeltale::UserData data;

  void SetUp() override {
    for (int key : {1001, 1002, 1003, 1004, 1011}) {
      pixeltale::ImageInfo info;
      info.size = 10;
      info.gridByCellCount = key == 1002 ? engine::Vec2{2, 2} : engine::Vec2{1, 1};
      catalogue.Add(key, info);
      // Only 1002 gets a tile list, with four open entries. The other pictures have an empty list,
      // so bClear alone tells whether they are solved.
      data.mapData.push_back({key, {false, key == 1002 ? std::vector<bool>(4, false) : std::vector<bool>{}}});
    }
  }
  // The pointer is dereferenced unchecked, so the key must be one that SetUp has added.
  MapData& Progress(int key) { return *data.FindMapData(key); }
  void Clear(int key) {
    Progress(key).bClear = true;
    // The elements of a vector<bool> are temporary proxy objects, which auto& can't bind to;
    // auto&& can, and assigning through it changes the stored bit.
    for (auto&& tile : Progress(key).completeDivision) tile = true;
  }
};

TEST_F(NextNormalPuzzleTest, OpensTheNextUnsolvedPuzzleOfTheGroupInCatalogueOrder) {
  Clear(1001);
  EXPECT_EQ(FindNextNormalPuzzle(catalogue, data, 1001, 0), (PuzzleChoice{1002, 0}));
  Progress(1002).completeDivision = {true, true, false, true};
  // The tile search starts at 3, which is solved, and goes round past 0 and 1 to 2.
  EXPECT_EQ(FindNextNormalPuzzle(catalogue, data, 1001, 3), (PuzzleChoice{1002, 2}))
      << "a cut picture's tiles are searched from the current tile index on";
  Clear(1002);
  EXPECT_EQ(FindNextNormalPuzzle(catalogue, data, 1001, 0), (PuzzleChoice{1003, 0})) << "cleared pictures are passed";
}

TEST_F(NextNormalPuzzleTest, ACutPictureWithTilesLeftOffersItsOwnNextTile) {
  Progress(1002).completeDivision = {false, true, true, true};
  // The current picture comes first: while it has an open tile, the search doesn't move on to
  // 1003.
  EXPECT_EQ(FindNextNormalPuzzle(catalogue, data, 1002, 3), (PuzzleChoice{1002, 0}));
}

TEST_F(NextNormalPuzzleTest, GoesRoundTheGroupUpToThePictureBeforeTheCurrentOne) {
  Clear(1001);
  Clear(1002);
  Clear(1004);
  // From 1004 the search wraps to 1001 and 1002, both cleared, and 1003 is the last candidate
  // left.
  EXPECT_EQ(FindNextNormalPuzzle(catalogue, data, 1004, 0), (PuzzleChoice{1003, 0}));
}

TEST_F(NextNormalPuzzleTest, NothingWhenTheWholeGroupIsSolved) {
  for (int key : {1001, 1002, 1003, 1004}) Clear(key);
  EXPECT_EQ(FindNextNormalPuzzle(catalogue, data, 1003, 0), std::nullopt) << "1011 is in another group";
}

}  // namespace
