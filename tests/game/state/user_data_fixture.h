#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/services/cloud_save.h"
#include "game/state/user_data.h"
#include "tests/support/headless_app.h"

namespace userdata_testing {

// Two single-tile normal pictures, a two-tile one, the 5 x 5 first story picture and a 2 x 2
// big picture.
pixeltale::UserData FixtureDefault();

// Every value differs from its default, so a test can tell which ones a load copied.
pixeltale::UserData FixtureProgress();

// Remembers what the store handed to the cloud save.
class RecordingCloudSave : public pixeltale::CloudSave {
 public:
  void SaveToCloud(const std::string& data, Callback callback) override;
  void FinishLoad(bool bSuccess) override;

  std::vector<std::string> savedTexts;
  std::vector<Callback> savedCallbacks;
  std::vector<bool> loadResults;
};

// The store pointed at a fresh folder and the fixture catalogue, with an empty record.
class UserDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string FilePath() const;

  testing_support::TempDir folder;
  RecordingCloudSave cloud;
};

}  // namespace userdata_testing
