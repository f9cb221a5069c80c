/*
 * Feeds damaged input to the two ways a record comes in: the saved file through LoadUserData and
 * the cloud text through SetData. Each test takes one valid text, derives truncated, random,
 * bit-flipped and spliced variants from it, and checks a rule for every variant rather than an
 * exact result. A file may be read up to a point, whereas a cloud text must merge completely or
 * leave the local record alone. Fixed seeds make the inputs repeatable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "game/state/user_data_json.h"
#include "game/state/user_database.h"
#include "tests/game/state/user_data_fixture.h"

namespace {

using pixeltale::UserData;
using pixeltale::UserDatabase;
using userdata_testing::FixtureDefault;
using userdata_testing::FixtureProgress;

// Every value in the order the load copies it.
std::vector<int> LoadOrder(const UserData& data) {
  // The order matters to IsLoadPrefix, which treats a position in this list as the point where a
  // load stopped. The two animation lists are therefore interleaved: entrance 0, clear 0, entrance
  // 1, clear 1 and so on.
  std::vector<int> values{data.bEnding, data.bEnding2, data.hint};
  for (int i = 0; i < UserData::kEpisodeCount; ++i) {
    values.push_back(data.chapterEntranceAnimList[i]);
    values.push_back(data.chapterClearAnimList[i]);
  }
  for (const auto& [key, map] : data.mapData) {
    values.push_back(map.bClear);
    values.insert(values.end(), map.completeDivision.begin(), map.completeDivision.end());
  }
  return values;
}

// Compares picture keys in order and tile counts, but no progress. The callers need it before they
// walk two records by the same index.
bool SameLayout(const UserData& a, const UserData& b) {
  if (a.mapData.size() != b.mapData.size()) return false;
  for (size_t i = 0; i < a.mapData.size(); ++i)
    if (a.mapData[i].first != b.mapData[i].first ||
        a.mapData[i].second.completeDivision.size() != b.mapData[i].second.completeDivision.size())
      return false;
  return true;
}

// The load rule allows exactly this: the saved values up to some point, the defaults after it.
::testing::AssertionResult IsLoadPrefix(const UserData& loaded) {
  // Equal layouts give lists of equal length, which the comparisons by index below depend on.
  if (!SameLayout(loaded, FixtureDefault())) return ::testing::AssertionFailure() << "pictures or tiles changed";
  std::vector<int> got = LoadOrder(loaded), saved = LoadOrder(FixtureProgress()), fresh = LoadOrder(FixtureDefault());
  // Taking the longest match is enough, as a value equal in both records fits either side. With
  // saved 1,0,5 and defaults 0,0,3, a loaded 1,0,3 matches two values and then the default, so it
  // passes; 0,0,5 matches none and fails at value 2.
  size_t copied = 0;
  while (copied < got.size() && got[copied] == saved[copied]) ++copied;
  for (size_t i = copied; i < got.size(); ++i)
    if (got[i] != fresh[i]) return ::testing::AssertionFailure() << "value " << i << " is neither saved nor default";
  return ::testing::AssertionSuccess();
}

// No progress of the local record is lost and nothing but progress is added.
::testing::AssertionResult IsProgressOf(const UserData& merged, const UserData& local) {
  if (!SameLayout(merged, local)) return ::testing::AssertionFailure() << "pictures or tiles changed";
  // Only a step back fails. A higher hint count or a newly reached ending is a legitimate gain
  // from the cloud.
  if (merged.hint < local.hint || (local.bEnding && !merged.bEnding) || (local.bEnding2 && !merged.bEnding2))
    return ::testing::AssertionFailure() << "hints or endings went back";
  // These flags run the other way: true means still to play, so a change from true to false is
  // progress and the reverse is a loss.
  for (int i = 0; i < UserData::kEpisodeCount; ++i)
    if ((!local.chapterEntranceAnimList[i] && merged.chapterEntranceAnimList[i]) ||
        (!local.chapterClearAnimList[i] && merged.chapterClearAnimList[i]))
      return ::testing::AssertionFailure() << "an animation played is to be played again";
  for (size_t p = 0; p < local.mapData.size(); ++p) {
    const auto& before = local.mapData[p].second;
    const auto& after = merged.mapData[p].second;
    if (before.bClear && !after.bClear) return ::testing::AssertionFailure() << "a solved picture was lost";
    for (size_t t = 0; t < before.completeDivision.size(); ++t)
      if (before.completeDivision[t] && !after.completeDivision[t])
        return ::testing::AssertionFailure() << "a solved tile was lost";
  }
  return ::testing::AssertionSuccess();
}

// Produces the damaged inputs from one seeded generator. Every draw advances the same state, so
// adding or moving a call changes all inputs generated after it.
class Mutator {
 public:
  explicit Mutator(unsigned seed) : random(seed) {}

  std::string RandomBytes(size_t maxLength) {
    std::string bytes(Below(maxLength + 1), '\0');
    for (char& c : bytes) c = static_cast<char>(Below(256));
    return bytes;
  }
  // Passes the Base64 check, so the cipher and its padding check are reached.
  std::string RandomBase64(size_t maxGroups) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // The length is a multiple of four without padding characters; maxGroups of 2 gives 0, 4 or 8
    // characters.
    std::string text(4 * Below(maxGroups + 1), 'A');
    for (char& c : text) c = kAlphabet[Below(64)];
    return text;
  }
  std::string FlipBits(std::string text, int flips) {
    // Byte and bit are drawn anew each time, so two flips can cancel out and return the text
    // unchanged. An empty text has nothing to flip.
    for (int i = 0; i < flips && !text.empty(); ++i) text[Below(text.size())] ^= static_cast<char>(1 << Below(8));
    return text;
  }
  std::string Splice(std::string text) {
    // The position may equal the size, which makes an insertion at the very end possible.
    size_t at = Below(text.size() + 1);
    // Half the time a stretch of zero up to all remaining bytes is cut out; otherwise up to eight
    // random bytes go in.
    if (Below(2)) return text.erase(at, Below(text.size() - at + 1));
    return text.insert(at, RandomBytes(8));
  }

 private:
  // Returns 0 to bound - 1. A bound of zero is handled apart because the unsigned subtraction
  // would wrap to the largest value.
  size_t Below(size_t bound) { return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(random); }
  std::mt19937 random;
};

class UserDatabaseFuzzTest : public userdata_testing::UserDatabaseTest {
 protected:
  void SetUp() override {
    UserDatabaseTest::SetUp();
    // Thousands of damaged inputs would otherwise flood the test output with log messages.
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
  }
  void TearDown() override {
    engine::Log::SetSink({});
    UserDatabaseTest::TearDown();
  }
};

TEST_F(UserDatabaseFuzzTest, DamagedFileLoadsOnlyWhatTheLoadRuleAllows) {
  UserDatabase::GetUserData() = FixtureProgress();
  // A single save into an empty folder leaves no earlier good copy, so a damaged file can only be
  // read over the defaults.
  ASSERT_TRUE(UserDatabase::SaveUserData(false));
  const std::string real = *engine::ReadWholeFile(FilePath());

  Mutator mutate(424242);
  std::vector<std::string> files;
  // Covers every truncation, from the empty file to the one lacking just its last byte.
  for (size_t length = 0; length < real.size(); ++length) files.push_back(real.substr(0, length));
  for (int i = 0; i < 300; ++i) files.push_back(mutate.RandomBytes(2 * real.size()));
  for (int i = 0; i < 300; ++i) files.push_back(mutate.RandomBase64(real.size() / 4));
  // The flip count cycles through 1, 2 and 3, giving 200 files of each.
  for (int i = 0; i < 600; ++i) files.push_back(mutate.FlipBits(real, 1 + i % 3));
  for (int i = 0; i < 300; ++i) files.push_back(mutate.Splice(real));

  for (size_t i = 0; i < files.size(); ++i) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the load opens it.
    std::ofstream(FilePath(), std::ios::binary | std::ios::trunc) << files[i];
    UserDatabase::GetUserData() = FixtureDefault();
    UserDatabase::LoadUserData();
    ASSERT_TRUE(IsLoadPrefix(UserDatabase::GetUserData())) << "file " << i;
    ASSERT_EQ(engine::ReadWholeFile(FilePath()), files[i]) << "loading changed the file " << i;
  }
}

TEST_F(UserDatabaseFuzzTest, DamagedCloudTextMergesWholeOrNotAtAll) {
  UserData local = FixtureDefault();
  // The local record needs progress of its own, or IsProgressOf would have little to find missing.
  local.hint = 4;
  local.chapterEntranceAnimList[3] = false;
  local.FindMapData(2001)->completeDivision[1] = true;
  const std::string real = WriteUserDataJson(FixtureProgress());

  Mutator mutate(171717);
  // Nesting far deeper than a real record, once unclosed and once balanced, would exhaust the
  // stack of a parser that recurses without a limit.
  std::vector<std::string> texts{std::string(100000, '['), std::string(50000, '[') + std::string(50000, ']')};
  for (size_t length = 0; length < real.size(); ++length) texts.push_back(real.substr(0, length));
  for (int i = 0; i < 300; ++i) texts.push_back(mutate.RandomBytes(2 * real.size()));
  for (int i = 0; i < 600; ++i) texts.push_back(mutate.FlipBits(real, 1 + i % 3));
  for (int i = 0; i < 300; ++i) texts.push_back(mutate.Splice(real));

  int merges = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    // Starting each text without a file lets its existence afterwards tell whether this text
    // caused a save.
    std::filesystem::remove(FilePath());
    cloud.loadResults.clear();
    UserDatabase::GetUserData() = local;
    UserDatabase::SetData(texts[i]);
    ASSERT_EQ(cloud.loadResults.size(), 1u) << "text " << i;
    // An empty text reports success without merging, so it belongs with the cases that must change
    // nothing.
    if (cloud.loadResults[0] && !texts[i].empty()) {
      ++merges;
      ASSERT_TRUE(IsProgressOf(UserDatabase::GetUserData(), local)) << "text " << i;
      ASSERT_TRUE(UserDatabase::HasUserDataFile()) << "a merge is saved";
    } else {
      ASSERT_EQ(UserDatabase::GetUserData(), local) << "a failed merge changed the record, text " << i;
      ASSERT_FALSE(UserDatabase::HasUserDataFile()) << "text " << i;
    }
  }
  EXPECT_GT(merges, 0) << "some damage leaves a readable record, e.g. a flipped tile key";
}

}  // namespace
