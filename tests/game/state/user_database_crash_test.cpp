/*
 * Kills a process at random moments while it saves, then loads the file in the parent and requires
 * one of two known records, complete. Parent and child share nothing but the data folder after the
 * fork, so whatever the parent loads came through the file. Counters gathered over the rounds show
 * that the kills really hit different stages of a save.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/core/file_io.h"
#include "game/state/user_data_default.h"
#include "game/state/user_database.h"
#include "tests/game/state/user_data_fixture.h"

namespace {

using pixeltale::UserData;
using pixeltale::UserDatabase;

// About the size of the shipped catalogue, so a save takes as long as a real one.
UserData LargeDefault() {
  std::vector<pixeltale::PictureTiles> normal, big;
  // Key 1001 is 7 * 143, so it gets the two-tile entry, while 1002 to 1007 get one tile; 43 of the
  // 300 keys have two.
  for (int key = 1001; key <= 1300; ++key) normal.push_back({key, key % 7 == 0 ? 2 : 1, 1});
  for (int key = 10001; key <= 10040; ++key) big.push_back({key, 5, 5});
  return pixeltale::CreateDefaultUserData(normal, big);
}

class UserDatabaseCrashTest : public userdata_testing::UserDatabaseTest {
 protected:
  void SetUp() override {
    UserDatabaseTest::SetUp();
    UserDatabase::SetDefaultRecordSource(LargeDefault);
  }
  // What a child killed between creating a temporary file and its rename leaves behind.
  std::vector<std::string> TemporaryFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      if (entry.path().filename().string().find(".tmp") != std::string::npos)
        names.push_back(entry.path().filename().string());
    return names;
  }
};

TEST_F(UserDatabaseCrashTest, KilledSaveLeavesTheOldOrTheNewRecordWhole) {
  UserData older = LargeDefault();
  older.hint = 11;
  for (size_t i = 0; i < older.mapData.size(); i += 2) older.mapData[i].second.bClear = true;
  UserData newer = LargeDefault();
  newer.hint = 12;
  newer.bEnding = true;
  // Inverting the tiles makes this record differ in every picture from both the older one and the
  // defaults.
  for (auto& [key, map] : newer.mapData) map.completeDivision.flip();

  // A whole file must exist before the first kill, because a child may die before it finishes any
  // save.
  UserDatabase::GetUserData() = older;
  ASSERT_TRUE(UserDatabase::SaveUserData(false));

  std::mt19937 random(7001);
  std::uniform_int_distribution<int> delayMicroseconds(0, 12000);
  int olderSeen = 0, newerSeen = 0, killedMidWrite = 0;
  constexpr int kKills = 240;
  for (int round = 0; round < kKills; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      alarm(10);  // never outlive a parent that stopped killing
      // The loop has no exit, so the child never returns into the test runner's code. It starts
      // with the newer record, since i is 0.
      for (unsigned i = 0;; ++i) {
        UserDatabase::GetUserData() = i % 2 ? older : newer;
        UserDatabase::SaveUserData(false);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    // Waiting until the child is gone ensures that nothing writes to the folder while the parent
    // looks at it.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself in round " << round;

    // Counted before the load, which removes the temporary files.
    killedMidWrite += !TemporaryFiles().empty();
    // Without this reset, a load that read nothing could pass with the record left from the round
    // before.
    UserDatabase::GetUserData() = LargeDefault();
    UserDatabase::LoadUserData();
    ASSERT_EQ(TemporaryFiles(), std::vector<std::string>{}) << "round " << round << ": loading removes what the kill left";
    const UserData& loaded = UserDatabase::GetUserData();
    bool bOlder = loaded == older, bNewer = loaded == newer;
    ASSERT_TRUE(bOlder || bNewer) << "round " << round << ": the file is neither record";
    (bOlder ? olderSeen : newerSeen)++;
  }
  EXPECT_GT(olderSeen, 0);
  EXPECT_GT(newerSeen, 0) << "the child never finished a save, so nothing was tested";
  EXPECT_FALSE(engine::FileExists(FilePath() + UserDatabase::kRejectedSuffix));
  // With 240 rounds the bound is 24, so at least 25 kills must leave a temporary file.
  EXPECT_GT(killedMidWrite, kKills / 10) << "too few kills landed inside a write";
  RecordProperty("older", olderSeen);
  RecordProperty("newer", newerSeen);
  RecordProperty("killedMidWrite", killedMidWrite);
}

}  // namespace
