/*
 * Tests a key and value store kept in a JSON file, including what it salvages from a damaged one.
 * The tests write through one object and read through another, so the values have to pass through
 * the file. Each change is saved at once, and a save keeps the file it replaces as a backup. When
 * a file is damaged, its intact lines are used, the backup fills in the lost ones and the damaged
 * bytes are kept under another name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/file_io.h"
#include "engine/core/guarded_file.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "tests/support/headless_app.h"

namespace {

TEST(PreferencesTest, ValuesSurviveReopeningTheFile) {
  testing_support::TempDir dir;
  std::string path = dir.Path() + "/prefs.json";
  {
    // The inner block ends this object before the file is reopened.
    engine::Preferences prefs(path);
    prefs.SetInt("BGM", 0);
    prefs.SetFloat("Volume", 0.25f);
    prefs.SetString("1001", "0120");
    prefs.SetInt("gone", 3);
    prefs.DeleteKey("gone");
  }
  engine::Preferences reopened(path);
  EXPECT_EQ(reopened.GetInt("BGM", 1), 0);
  EXPECT_FLOAT_EQ(reopened.GetFloat("Volume"), 0.25f);
  EXPECT_EQ(reopened.GetString("1001"), "0120");
  EXPECT_FALSE(reopened.HasKey("gone"));
  EXPECT_EQ(reopened.GetInt("1001", 7), 7) << "a key of another type reads as the fallback";
  EXPECT_FALSE(engine::FileExists(path + ".tmp")) << "no temporary file is left behind";
}

TEST(PreferencesTest, NumberBeyondTheFloatRangeKeepsItsDefaultAndTheRestSurvivesASave) {
  testing_support::TempDir dir;
  std::string path = dir.Path() + "/prefs.json";
  // Both numbers fit a double but not a float, whose limit is about 3.4e38. They count as missing,
  // while BGM beside them must still load.
  std::ofstream(path) << "{\"Volume\": 1e39, \"Speed\": -1e300, \"BGM\": 0}";
  {
    engine::Preferences prefs(path);
    EXPECT_FALSE(prefs.HasKey("Volume"));
    EXPECT_FALSE(prefs.HasKey("Speed"));
    prefs.SetInt("SFX", 1);
  }
  engine::Preferences reopened(path);
  EXPECT_EQ(reopened.GetInt("BGM", 7), 0);
  EXPECT_EQ(reopened.GetInt("SFX", 7), 1);
  EXPECT_FLOAT_EQ(reopened.GetFloat("Volume", 0.75f), 0.75f);
}

// One damaged byte costs at most the line it is on: the other lines still read, the line's value
// comes from the last good copy when there is one, and the damaged file is kept aside. The next
// save must not push that copy out with the damaged file.
TEST(PreferencesTest, DamagedByteCostsOnlyItsLine) {
  for (bool bWithBackup : {true, false}) {
    SCOPED_TRACE(bWithBackup ? "with the last good copy" : "without a copy");
    testing_support::TempDir dir;
    std::string path = dir.Path() + "/prefs.json";
    {
      engine::Preferences prefs(path);
      prefs.SetInt("BGM", 0);
      prefs.SetString("1001", "0120");
      prefs.SetFloat("Volume", 0.5f);
      // One more save, so that the backup holds all three keys with BGM still 0. The value 1 then
      // shows that the main file was read.
      prefs.SetInt("BGM", 1);
    }
    std::string backup = path + engine::GuardedFile::kBackupSuffix;
    ASSERT_TRUE(engine::FileExists(backup)) << "each save keeps the file it replaces";
    if (!bWithBackup) std::filesystem::remove(backup);
    std::string damaged = *engine::ReadWholeFile(path);
    // Overwrites the first character of the stored value with a control character, which JSON does
    // not allow inside a string. The file keeps its length.
    damaged[damaged.find("0120")] = '\x01';
    std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;

    std::vector<std::string> warnings;
    engine::Log::SetSink([&](engine::LogLevel level, const std::string& text) {
      if (level != engine::LogLevel::Message) warnings.push_back(text);
    });
    engine::Preferences prefs(path);
    engine::Log::SetSink({});
    EXPECT_EQ(prefs.GetInt("BGM", 7), 1) << "an intact line of the damaged file wins over the older copy";
    EXPECT_FLOAT_EQ(prefs.GetFloat("Volume"), 0.5f);
    EXPECT_EQ(prefs.GetString("1001", "gone"), bWithBackup ? "0120" : "gone");
    EXPECT_EQ(engine::ReadWholeFile(path + engine::GuardedFile::kRejectedSuffix), damaged);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                            [](const std::string& line) { return line.find("damaged") != std::string::npos; }));

    // Without a backup both reads give an empty optional, so the comparison then shows that the
    // save created none.
    auto backupBefore = engine::ReadWholeFile(backup);
    prefs.SetInt("SFX", 0);
    EXPECT_EQ(engine::ReadWholeFile(backup), backupBefore) << "the damaged file never becomes the good copy";
    EXPECT_EQ(engine::Preferences(path).GetString("1001", "gone"), bWithBackup ? "0120" : "gone");
    std::string whole = *engine::ReadWholeFile(path);
    prefs.SetInt("SFX", 1);
    EXPECT_EQ(engine::ReadWholeFile(backup), whole) << "a whole file written here becomes the good copy";
    EXPECT_EQ(prefs.FailedSaves(), 0);
  }
}

}  // namespace
