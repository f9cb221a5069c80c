/*
 * Supplies the user data tests with a small fixed catalogue, a record of altered progress and a
 * cloud save that only records its calls. Setup points the static user database at these, and
 * teardown undoes it so that nothing leaks into other tests.
 */
#include "tests/game/state/user_data_fixture.h"

#include "game/state/user_data_default.h"
#include "game/state/user_database.h"

namespace userdata_testing {

using pixeltale::UserData;
using pixeltale::UserDatabase;

UserData FixtureDefault() {
  return pixeltale::CreateDefaultUserData({{1001, 1, 1}, {1002, 1, 1}, {2001, 2, 1}}, {{10001, 5, 5}, {10002, 2, 2}});
}

UserData FixtureProgress() {
  UserData data = FixtureDefault();
  data.bEnding = true;
  data.bEnding2 = true;
  data.hint = 7;
  data.chapterEntranceAnimList.fill(false);
  data.chapterClearAnimList.fill(false);
  for (auto& [key, map] : data.mapData) {
    map.bClear = true;
    // Flipped, not filled, because some story tiles already start as true.
    map.completeDivision.flip();
  }
  return data;
}

void RecordingCloudSave::SaveToCloud(const std::string& data, Callback callback) {
  savedTexts.push_back(data);
  savedCallbacks.push_back(std::move(callback));
}

void RecordingCloudSave::FinishLoad(bool bSuccess) { loadResults.push_back(bSuccess); }

void UserDatabaseTest::SetUp() {
  UserDatabase::SetDataFolder(folder.Path());
  UserDatabase::SetDefaultRecordSource(FixtureDefault);
  // Must follow the line above, since the default record is built from that source.
  UserDatabase::GetUserData() = UserDatabase::CreateDefaultUserData();
  UserDatabase::bEncryption = true;
  pixeltale::CloudSave::Install(&cloud);
}

void UserDatabaseTest::TearDown() {
  // The installed pointer refers to a member of this fixture, which is about to be destroyed.
  pixeltale::CloudSave::Install(nullptr);
  UserDatabase::SetDataFolder("");
  UserDatabase::SetDefaultRecordSource({});
  UserDatabase::bEncryption = true;
}

std::string UserDatabaseTest::FilePath() const { return folder.Path() + "/UserData.json"; }

}  // namespace userdata_testing
