/*
 * Covers the life of the player's record: defaults on first start, saving and loading with or
 * without encryption, handing text to the cloud, recovering from damaged files and merging cloud
 * text. The record and settings are static in UserDatabase, so tests assign the record through
 * GetUserData, call one operation and then inspect memory, the folder and the fake cloud. Before
 * most reloads the record is set back to the defaults, so that a match proves the data came from
 * disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/core/file_io.h"
#include "game/state/encryption.h"
#include "game/state/image_info_manager.h"
#include "game/state/user_data_json.h"
#include "game/state/user_database.h"
#include "tests/game/state/user_data_fixture.h"

namespace {

using pixeltale::UserData;
using pixeltale::UserDatabase;
using userdata_testing::FixtureDefault;
using userdata_testing::FixtureProgress;

class UserDatabaseFileTest : public userdata_testing::UserDatabaseTest {
 protected:
  // Sorted because a directory iterator gives no particular order.
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(UserDatabaseFileTest, FirstStartWithoutAFileKeepsTheDefaults) {
  EXPECT_FALSE(UserDatabase::HasUserDataFile());
  UserDatabase::LoadUserData();
  EXPECT_EQ(UserDatabase::GetUserData(), FixtureDefault());
  EXPECT_TRUE(FolderEntries().empty()) << "loading creates no file";
}

// Progress played in one folder never becomes the first start of another, while a folder whose
// file is not written yet keeps what was played in it.
TEST_F(UserDatabaseFileTest, AnotherFolderWithoutAFileStartsFromTheDefaults) {
  UserDatabase::LoadUserData();
  // This hint exists only in memory, so a load that reset the record whenever it found no file
  // would lose it.
  UserDatabase::GetUserData().hint = -3;
  UserDatabase::LoadUserData();
  EXPECT_EQ(UserDatabase::GetUserData().hint, -3) << "the same folder keeps its unsaved record";

  testing_support::TempDir other;
  UserDatabase::SetDataFolder(other.Path());
  // The folder has changed since the last load, so this one must drop the hint of -3 even though
  // there is again no file to read.
  UserDatabase::LoadUserData();
  EXPECT_EQ(UserDatabase::GetUserData(), FixtureDefault());
}

TEST_F(UserDatabaseFileTest, SavedFileIsTheEncryptedJsonAndLoadsBack) {
  UserDatabase::GetUserData() = FixtureProgress();
  ASSERT_TRUE(UserDatabase::SaveUserData(false));
  EXPECT_TRUE(UserDatabase::HasUserDataFile());
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"UserData.json"}) << "no temporary file is left";
  std::string contents = *engine::ReadWholeFile(FilePath());
  // Decrypting with the default key must give back the exact JSON text, not merely an equivalent
  // record.
  EXPECT_EQ(pixeltale::Encryption::DecryptData(contents), WriteUserDataJson(FixtureProgress()));

  UserDatabase::GetUserData() = FixtureDefault();
  UserDatabase::LoadUserData();
  EXPECT_EQ(UserDatabase::GetUserData(), FixtureProgress());
  EXPECT_TRUE(cloud.savedTexts.empty());
}

TEST_F(UserDatabaseFileTest, PlainFileWhenEncryptionIsOff) {
  // Switched off before both the save and the load, so the two agree on the file's format.
  UserDatabase::bEncryption = false;
  UserDatabase::GetUserData() = FixtureProgress();
  ASSERT_TRUE(UserDatabase::SaveUserData(false));
  EXPECT_EQ(engine::ReadWholeFile(FilePath()), WriteUserDataJson(FixtureProgress()));
  UserDatabase::GetUserData() = FixtureDefault();
  UserDatabase::LoadUserData();
  EXPECT_EQ(UserDatabase::GetUserData(), FixtureProgress());
}

TEST_F(UserDatabaseFileTest, CloudGetsThePlainTextAndTheCallback) {
  UserDatabase::GetUserData().hint = 4;
  bool bAnswered = false;
  // The lambda refers to a local variable, which is fine here because the fake cloud keeps the
  // callback and the test itself runs it further down, while the variable is alive.
  UserDatabase::SaveUserData(true, [&](bool bSuccess) { bAnswered = bSuccess; });
  ASSERT_EQ(cloud.savedTexts.size(), 1u);
  EXPECT_EQ(cloud.savedTexts[0], WriteUserDataJson(UserDatabase::GetUserData()));
  ASSERT_TRUE(cloud.savedCallbacks[0]);
  // The fake never answers on its own, so the flag can turn true only through the callback that
  // was passed along with the text.
  cloud.savedCallbacks[0](true);
  EXPECT_TRUE(bAnswered);
}

TEST_F(UserDatabaseFileTest, FileOfAnotherKeyKeepsTheDefaultsAndIsKeptAside) {
  // A well-formed encrypted file whose contents are a valid record, so the key is the only thing
  // wrong with it.
  std::string foreign = *pixeltale::Encryption::EncryptData(WriteUserDataJson(FixtureProgress()),
                                                             "0123456789abcdef0123456789abcdef");
  ASSERT_TRUE(engine::WriteFileAtomically(FilePath(), foreign));
  UserDatabase::LoadUserData();
  EXPECT_EQ(UserDatabase::GetUserData(), FixtureDefault());
  EXPECT_EQ(engine::ReadWholeFile(FilePath()), foreign) << "loading never changes the player's file";
  EXPECT_EQ(engine::ReadWholeFile(FilePath() + ".rejected"), foreign);

  // This save replaces the main file, after which the copy set aside is the only place where the
  // foreign contents survive.
  UserDatabase::SaveUserData(false);
  EXPECT_EQ(engine::ReadWholeFile(FilePath() + ".rejected"), foreign) << "the copy outlives the next save";
}

TEST_F(UserDatabaseFileTest, PartlyReadableFileKeepsWhatWasReadAndIsKeptAside) {
  // Reading stops at the first unknown picture. The hint and picture 1001 come before 4242 and are
  // kept, while 1002 comes after it and stays unsolved although it is a known picture. The empty
  // animation lists leave the default flags.
  std::string json = R"({"hint":6,"chapterEntranceAnimList":[],"chapterClearAnimList":[],"mapData":{)"
                     R"("1001":{"bClear":true},"4242":{"bClear":true},"1002":{"bClear":true}}})";
  std::string contents = *pixeltale::Encryption::EncryptData(json);
  ASSERT_TRUE(engine::WriteFileAtomically(FilePath(), contents));
  UserDatabase::LoadUserData();
  UserData expected = FixtureDefault();
  expected.hint = 6;
  expected.FindMapData(1001)->bClear = true;
  EXPECT_EQ(UserDatabase::GetUserData(), expected);
  EXPECT_EQ(engine::ReadWholeFile(FilePath() + ".rejected"), contents);
}

// A file that does not read whole is read over the last good copy, which each save keeps before
// replacing a whole file: one damaged byte or one unknown picture key costs at most the one save
// since that copy, never the progress after the damage.
TEST_F(UserDatabaseFileTest, DamagedFileIsReadOverTheLastGoodCopy) {
  // The newer record has more solved but a smaller hint count, 4 against 5. That shows a load
  // copies the hint from the damaged file instead of taking the maximum as a cloud merge does.
  UserData older = FixtureDefault();
  older.hint = 5;
  older.FindMapData(1001)->bClear = true;
  older.FindMapData(10002)->completeDivision[0] = true;
  UserData newer = older;
  newer.hint = 4;
  newer.FindMapData(1002)->bClear = true;
  newer.FindMapData(10002)->completeDivision[1] = true;
  // The result for a file that breaks off at the second picture: the hint was already read from
  // it, while picture 1002 and the second tile of 10002 still have the values of the good copy.
  UserData olderWithNewerHint = older;
  olderWithNewerHint.hint = 4;

  struct Case {
    const char* name;
    std::function<std::string(const std::string& file)> damage;
    // A reference to one of the records above, which must outlive the table.
    const UserData& expected;
  };
  std::string newerJson = WriteUserDataJson(newer);
  std::string unknownPicture = newerJson;
  // The six characters are the four digits and both quotes, so only the key changes and the JSON
  // stays valid.
  unknownPicture.replace(unknownPicture.find("\"1002\""), 6, "\"4242\"");
  // The stray byte makes the file unreadable from the start, so the good copy alone decides the
  // result. The unknown picture is encrypted properly and fails only part of the way through the
  // map.
  const Case cases[] = {
      {"a stray byte", [](std::string file) { return file.insert(file.size() / 2, "#"); }, older},
      {"an unknown picture", [&](const std::string&) { return *pixeltale::Encryption::EncryptData(unknownPicture); },
       olderWithNewerHint},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases run in the same folder, so the copy left by the previous case has to go first.
    std::filesystem::remove(FilePath() + UserDatabase::kBackupSuffix);
    UserDatabase::GetUserData() = older;
    ASSERT_TRUE(UserDatabase::SaveUserData(false));
    // Read now because the next save moves on to the newer record, and the bytes are needed to
    // recognise the backup.
    std::string olderFile = *engine::ReadWholeFile(FilePath());
    UserDatabase::GetUserData() = newer;
    ASSERT_TRUE(UserDatabase::SaveUserData(false));
    ASSERT_EQ(engine::ReadWholeFile(FilePath() + UserDatabase::kBackupSuffix), olderFile);
    std::string damaged = c.damage(*engine::ReadWholeFile(FilePath()));
    // Written directly rather than through SaveUserData, which would refresh the backup as well.
    ASSERT_TRUE(engine::WriteFileAtomically(FilePath(), damaged));

    UserDatabase::GetUserData() = FixtureDefault();
    UserDatabase::LoadUserData();
    EXPECT_EQ(UserDatabase::GetUserData(), c.expected);
    EXPECT_EQ(engine::ReadWholeFile(FilePath() + UserDatabase::kRejectedSuffix), damaged);
    // The file being replaced here is the damaged one. Copying it over the backup, as a save does
    // with a whole file, would destroy the last good record.
    ASSERT_TRUE(UserDatabase::SaveUserData(false));
    EXPECT_EQ(engine::ReadWholeFile(FilePath() + UserDatabase::kBackupSuffix), olderFile)
        << "the damaged file never becomes the good copy";
  }
}

TEST(UserDatabaseCatalogueTest, DefaultRecordListsEveryShippedPicture) {
  // Provides the real picture catalogue in place of the fixture's small one, so the checks below
  // depend on the game's data files.
  testing_support::HeadlessApp app;
  UserDatabase::SetDataFolder("");
  const auto& catalogue = pixeltale::ImageInfoManager::Instance();
  UserData data = UserDatabase::CreateDefaultUserData();
  ASSERT_FALSE(catalogue.normalImageInfoContainer.Empty());
  // One entry for each normal and each big picture, with the normal ones first, as the next check
  // relies on.
  ASSERT_EQ(data.mapData.size(), catalogue.normalImageInfoContainer.Size() + catalogue.bigImageInfoContainer.Size());
  EXPECT_EQ(data.mapData.front().first, catalogue.normalImageInfoContainer.begin()->first);
  const auto* story = data.FindMapData(10001);
  ASSERT_NE(story, nullptr);
  // Only three tiles of this picture are left to solve at the start; the others are given.
  EXPECT_EQ(std::count(story->completeDivision.begin(), story->completeDivision.end(), false), 3);
  EXPECT_EQ(UserDatabase::FilePath(), app.data.Path() + "/UserData.json") << "the world's data folder by default";
}

// The two flags are separate because an empty cloud text counts as a success yet merges nothing.
// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct SetDataCase {
  const char* name;
  std::string cloudText;
  bool bSuccess;
  bool bMerged;
};

class SetDataTest : public userdata_testing::UserDatabaseTest,
                    public ::testing::WithParamInterface<SetDataCase> {};

TEST_P(SetDataTest, MergesOnlyAWholeRecordAndReportsTheResult) {
  const SetDataCase& c = GetParam();
  UserData local = FixtureDefault();
  local.hint = 3;
  local.FindMapData(1001)->bClear = true;
  UserDatabase::GetUserData() = local;

  UserDatabase::SetData(c.cloudText);

  // Comparing the whole list also proves that the result is reported exactly once.
  EXPECT_EQ(cloud.loadResults, std::vector<bool>{c.bSuccess});
  EXPECT_TRUE(cloud.savedTexts.empty()) << "a merge saves locally only";
  if (!c.bMerged) {
    EXPECT_EQ(UserDatabase::GetUserData(), local);
    EXPECT_FALSE(UserDatabase::HasUserDataFile());
    return;
  }
  // The local side contributes picture 1001 and the cloud side picture 1002, and the hint is the
  // larger of 3 and 5.
  UserData expected = local;
  expected.hint = 5;
  expected.FindMapData(1002)->bClear = true;
  EXPECT_EQ(UserDatabase::GetUserData(), expected);
  UserDatabase::GetUserData() = FixtureDefault();
  UserDatabase::LoadUserData();
  EXPECT_EQ(UserDatabase::GetUserData(), expected) << "the merged record was saved";
}

INSTANTIATE_TEST_SUITE_P(
    UserDatabase, SetDataTest,
    ::testing::Values(
        SetDataCase{"EmptyIsASuccessThatChangesNothing", "", true, false},
        SetDataCase{"WholeRecordIsMerged",
                    R"({"hint":5,"chapterEntranceAnimList":[],"chapterClearAnimList":[],"mapData":{)"
                    R"("1002":{"bClear":true}}})",
                    true, true},
        SetDataCase{"BadJsonFails", R"({"hint":5,)", false, false},
        SetDataCase{"MissingMapDataFails", R"({"hint":5,"chapterEntranceAnimList":[],"chapterClearAnimList":[]})",
                    false, false},
        SetDataCase{"UnknownPictureFailsWithoutAPartialMerge",
                    R"({"hint":5,"chapterEntranceAnimList":[],"chapterClearAnimList":[],"mapData":{)"
                    R"("1002":{"bClear":true},"4242":{"bClear":true}}})",
                    false, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
