#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "tests/support/headless_app.h"

namespace {

TEST(PreferencesTest, ValuesSurviveReopeningTheFile) {
  testing_support::TempDir dir;
  std::string path = dir.Path() + "/prefs.json";
  {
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

TEST(PreferencesTest, CorruptFileGivesAnEmptyStoreAndALogLine) {
  testing_support::TempDir dir;
  std::string path = dir.Path() + "/prefs.json";
  std::ofstream(path) << "{\"BGM\": 1, trunc";
  std::vector<std::string> warnings;
  engine::Log::SetSink([&](engine::LogLevel level, const std::string& text) {
    if (level != engine::LogLevel::Message) warnings.push_back(text);
  });
  engine::Preferences prefs(path);
  engine::Log::SetSink({});
  EXPECT_TRUE(prefs.Keys().empty());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("corrupt"), std::string::npos);
  prefs.SetInt("SFX", 1);
  EXPECT_EQ(engine::Preferences(path).GetInt("SFX"), 1) << "the next write replaces the corrupt file";
}

}  // namespace
