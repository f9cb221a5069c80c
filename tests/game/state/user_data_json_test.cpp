/*
 * Tests how user data is written as JSON and read back over a default record. Reading copies
 * members in a fixed order and stops at the first one it cannot accept, keeping what it has copied
 * so far, so most cases state their result as changes to the default record. The parameterised
 * test loads a text, builds the expected record from those changes and compares both in written
 * form. It also counts warnings, one for a stopped load and none for a complete one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "game/state/user_data_json.h"
#include "tests/game/state/user_data_fixture.h"

namespace {

using pixeltale::UserData;
using userdata_testing::FixtureDefault;

// The fixture catalogue's record as the file holds it: members in file order, no white space.
const std::string kCanonical =
    R"({"bEnding":true,"bEnding2":false,"hint":5,"mapData":{)"
    R"("1001":{"bClear":true,"completeDivision":[]},"1002":{"bClear":false,"completeDivision":[]},)"
    R"("2001":{"bClear":false,"completeDivision":[true,false]},)"
    R"("10001":{"bClear":false,"completeDivision":[true,true,true,true,true,true,true,true,true,true,true,false,)"
    R"(true,false,true,true,true,true,true,true,true,true,true,true,true]},)"
    R"("10002":{"bClear":true,"completeDivision":[true,true,true,true]}},)"
    R"("chapterEntranceAnimList":[false,false,true,true,true,true,true,true,true,true,true,true,true],)"
    R"("chapterClearAnimList":[false,true,true,true,true,true,true,true,true,true,true,true,true]})";

// Builds a JSON list of equal booleans: Flags(3, false) gives [false,false,false] and Flags(0,
// false) gives [].
std::string Flags(int count, bool bValue) {
  std::string text = "[";
  for (int i = 0; i < count; ++i) text += std::string(i ? "," : "") + (bValue ? "true" : "false");
  return text + "]";
}

// One entry for each of the 13 episodes, so this list is neither padded nor cut.
const std::string kNoAnimations = Flags(13, false);

struct LoadCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  std::string text;
  // What the reader should return: false once it has stopped early, even if some members were
  // copied.
  bool bComplete;
  std::function<void(UserData&)> expectedChanges;  // applied to the default record
};

class LoadRulesTest : public ::testing::TestWithParam<LoadCase> {};

TEST(UserDataJsonTest, DefaultRecordOfAFirstStart) {
  UserData data = FixtureDefault();
  EXPECT_EQ(data.hint, 2);
  EXPECT_FALSE(data.bEnding || data.bEnding2);
  for (int i = 0; i < UserData::kEpisodeCount; ++i)
    EXPECT_TRUE(data.chapterEntranceAnimList[i] && data.chapterClearAnimList[i]) << i;
  ASSERT_EQ(data.mapData.size(), 5u);
  EXPECT_EQ(data.mapData[0].first, 1001) << "normal pictures first, in catalogue order";
  EXPECT_EQ(data.mapData[3].first, 10001);
  EXPECT_TRUE(data.FindMapData(1001)->completeDivision.empty()) << "a single tile has no tile list";
  EXPECT_EQ(data.FindMapData(2001)->completeDivision, std::vector<bool>(2, false));
  EXPECT_EQ(data.FindMapData(10002)->completeDivision, std::vector<bool>(4, false));
  const auto& story = data.FindMapData(10001)->completeDivision;
  ASSERT_EQ(story.size(), 25u);
  // Tiles 11 to 13 start as false, the middle three of the third row in a grid 5 wide; the other
  // 22 start as true.
  for (size_t t = 0; t < story.size(); ++t) EXPECT_EQ(story[t], t < 11 || t > 13) << "tile " << t;
  for (const auto& [key, map] : data.mapData) EXPECT_FALSE(map.bClear) << key;
}

TEST(UserDataJsonTest, CanonicalTextRoundTripsByteForByte) {
  UserData data = FixtureDefault();
  ASSERT_TRUE(ReadUserDataJson(kCanonical, data, "test"));
  EXPECT_TRUE(data.bEnding);
  EXPECT_EQ(data.hint, 5);
  EXPECT_FALSE(data.chapterEntranceAnimList[1]);
  // Tile 12 is false in the default record, so true here proves that the list was read.
  EXPECT_TRUE(data.FindMapData(10001)->completeDivision[12]);
  EXPECT_EQ(WriteUserDataJson(data), kCanonical);
}

TEST_P(LoadRulesTest, CopiesUpToTheFirstFailure) {
  const LoadCase& c = GetParam();
  std::vector<std::string> warnings;
  // The sink collects warnings in a local vector, so it is removed again right after the load.
  engine::Log::SetSink([&](engine::LogLevel level, const std::string& text) {
    if (level == engine::LogLevel::Warning) warnings.push_back(text);
  });
  UserData data = FixtureDefault();
  bool bComplete = ReadUserDataJson(c.text, data, "test file");
  engine::Log::SetSink({});

  UserData expected = FixtureDefault();
  c.expectedChanges(expected);
  EXPECT_EQ(bComplete, c.bComplete);
  // Comparing the written texts covers the flags, the hint, both episode lists and the pictures at
  // once.
  EXPECT_EQ(WriteUserDataJson(data), WriteUserDataJson(expected));
  EXPECT_EQ(warnings.size(), c.bComplete ? 0u : 1u) << "one log line for a stopped load";
}

const auto kNothing = [](UserData&) {};

// Cases whose expected changes fit on one line follow the same rules. A text that does not parse
// as a JSON object changes nothing, even when only the last brace is missing. The hint 4294967298
// is 2 to the power of 32 plus 2; cut to 32 bits it would pass as 2, so it must be refused as out
// of range. A list that is too short stops the load when it belongs to tiles, but not when it
// belongs to episodes.
INSTANTIATE_TEST_SUITE_P(
    UserDataJson, LoadRulesTest,
    ::testing::Values(
        LoadCase{"OptionalMembersMissingKeepDefaults",
                 R"({"chapterEntranceAnimList":)" + kNoAnimations + R"(,"chapterClearAnimList":)" + kNoAnimations +
                     R"(,"mapData":{"2001":{"bClear":true,"completeDivision":[false,true,true]}}})",
                 true,
                 [](UserData& d) {
                   // The flags and the hint are absent from this text, which is allowed; they keep
                   // their defaults.
                   d.chapterEntranceAnimList.fill(false);
                   d.chapterClearAnimList.fill(false);
                   *d.FindMapData(2001) = {true, {false, true}};  // the longer array's extra entry is ignored
                 }},
        LoadCase{"UnknownPictureStopsThere",
                 R"({"bEnding2":true,"hint":9,"chapterEntranceAnimList":)" + kNoAnimations +
                     R"(,"chapterClearAnimList":)" + kNoAnimations +
                     R"(,"mapData":{"1002":{"bClear":true},"1999":{"bClear":true},"1001":{"bClear":true}}})",
                 false,
                 [](UserData& d) {
                   d.bEnding2 = true;
                   d.hint = 9;
                   d.chapterEntranceAnimList.fill(false);
                   d.chapterClearAnimList.fill(false);
                   // Pictures are read in the order of the text: 1002 comes before the unknown
                   // 1999 and is kept, while 1001 after it is never reached. A single-tile picture
                   // may leave out its tile list.
                   d.FindMapData(1002)->bClear = true;
                 }},
        LoadCase{"ShortTileListStopsAtTheMissingTile",
                 R"({"chapterEntranceAnimList":[],"chapterClearAnimList":[],"mapData":{)"
                 R"("10002":{"bClear":true,"completeDivision":[true,true]},"1001":{"bClear":true}}})",
                 false,
                 [](UserData& d) { *d.FindMapData(10002) = {true, {true, true, false, false}}; }},
        LoadCase{"ShortClearListIsPaddedAndTheRestRead",
                 R"({"chapterEntranceAnimList":)" + kNoAnimations +
                     R"(,"chapterClearAnimList":[false,false],"mapData":{"1001":{"bClear":true}}})",
                 true,
                 [](UserData& d) {
                   d.chapterEntranceAnimList.fill(false);
                   // The text gives two entries; the other 11 keep the default true, and mapData
                   // is still read.
                   for (int i = 0; i < 2; ++i) d.chapterClearAnimList[i] = false;
                   d.FindMapData(1001)->bClear = true;
                 }},
        LoadCase{"MoreEpisodesThanTheGameAreCutAndTheRestRead",
                 R"({"chapterEntranceAnimList":)" + Flags(14, false) + R"(,"chapterClearAnimList":)" +
                     Flags(14, false) + R"(,"mapData":{"1001":{"bClear":true}}})",
                 true,
                 [](UserData& d) {
                   // The lists hold 14 entries for 13 episodes. The extra one is dropped without
                   // stopping the load.
                   d.chapterEntranceAnimList.fill(false);
                   d.chapterClearAnimList.fill(false);
                   d.FindMapData(1001)->bClear = true;
                 }},
        LoadCase{"WrongTypeStopsBeforeTheRest",
                 R"({"bEnding":true,"hint":"3","chapterEntranceAnimList":)" + kNoAnimations +
                     R"(,"chapterClearAnimList":)" + kNoAnimations + R"(,"mapData":{}})",
                 false, [](UserData& d) { d.bEnding = true; }},
        LoadCase{"NonBooleanTileStopsThere",
                 R"({"chapterEntranceAnimList":[],"chapterClearAnimList":[],"mapData":{)"
                 R"("2001":{"bClear":true,"completeDivision":[true,1]}}})",
                 false, [](UserData& d) { *d.FindMapData(2001) = {true, {true, false}}; }},
        LoadCase{"MissingMapDataKeepsTheFlagsRead",
                 R"({"hint":0,"chapterEntranceAnimList":[false],"chapterClearAnimList":[true]})", false,
                 [](UserData& d) {
                   // A hint of 0 is a real value and replaces the default 2. The load still counts
                   // as stopped, because mapData is required.
                   d.hint = 0;
                   // The clear list in this text holds a single true, which equals the default, so
                   // it needs no change here.
                   d.chapterEntranceAnimList[0] = false;
                 }},
        LoadCase{"MissingEpisodeListStopsBeforeMapData", R"({"hint":4,"mapData":{"1001":{"bClear":true}}})", false,
                 [](UserData& d) { d.hint = 4; }},
        LoadCase{"HintBeyondIntIsRejected", R"({"bEnding":true,"hint":4294967298})", false,
                 [](UserData& d) { d.bEnding = true; }},
        LoadCase{"TruncatedJsonChangesNothing", kCanonical.substr(0, kCanonical.size() - 1), false, kNothing},
        LoadCase{"NotAnObjectChangesNothing", "[true,false]", false, kNothing},
        LoadCase{"EmptyTextChangesNothing", "", false, kNothing}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
