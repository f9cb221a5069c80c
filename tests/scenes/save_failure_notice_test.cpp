#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/services.h"
#include "engine/ui/label.h"
#include "game/state/language.h"
#include "game/state/user_database.h"
#include "game/ui/localized_text.h"
#include "game/ui/save_failure_notice.h"
#include "scenes/register_scenes.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::SaveFailureNotice;

// A data folder that has become a plain file: nothing can be written there, not even by root.
void BreakDataFolder(const std::string& folder) {
  std::filesystem::remove_all(folder);
  std::ofstream(folder) << "not a folder";
}

// The first failed save shows the notice in the player's language; it goes after a few seconds
// and does not come back for later failures of the same run.
TEST(SaveFailureNoticeTest, FirstFailedSaveIsToldOnceInThePlayersLanguage) {
  testing_support::HeadlessApp app;
  auto& preferences = app.World().GetServices().preferences;
  preferences.SetInt("Language", pixeltale::kKorean);
  pixeltale::RegisterScenes(app.World());
  SaveFailureNotice& notice = SaveFailureNotice::Instance();
  app.World().LoadSceneNow("Main");
  app.Frames(30);
  EXPECT_FALSE(notice.notice) << "nothing is built while saves succeed";

  BreakDataFolder(app.data.Path());
  preferences.SetInt("BGM", 0);
  ASSERT_EQ(preferences.FailedSaves(), 1);
  app.Frames(30);
  ASSERT_TRUE(notice.notice);
  EXPECT_TRUE(notice.notice->ActiveInHierarchy());
  std::vector<std::string> texts;
  for (auto* label : notice.notice->GetComponentsInChildren<engine::Label>(true)) texts.push_back(label->text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "진행 상황을 저장할 수 없어요"), texts.end());

  float seconds = SaveFailureNotice::kFadeInSeconds + SaveFailureNotice::kShownSeconds + SaveFailureNotice::kFadeOutSeconds;
  app.Frames(static_cast<int>(seconds * 60) + 10);
  EXPECT_FALSE(notice.notice->ActiveInHierarchy());
  preferences.SetInt("BGM", 1);
  app.World().LoadSceneNow("Main");
  app.Frames(30);
  EXPECT_FALSE(notice.notice->ActiveInHierarchy()) << "told once a run";
}

// A cloud copy that does not read is left unmerged, and the player hears so once a run.
TEST(SaveFailureNoticeTest, ACloudCopyThatDoesNotReadIsToldOnceAndTheProgressStays) {
  testing_support::HeadlessApp app;
  pixeltale::RegisterScenes(app.World());
  SaveFailureNotice& notice = SaveFailureNotice::Instance();
  app.World().LoadSceneNow("Main");
  pixeltale::UserDatabase::SetDataFolder(app.data.Path());
  pixeltale::UserDatabase::GetUserData().hint = 6;
  app.Frames(5);

  pixeltale::UserDatabase::SetData("<html><body>502 Bad Gateway</body></html>");
  app.Frames(5);
  EXPECT_EQ(pixeltale::UserDatabase::GetUserData().hint, 6);
  ASSERT_TRUE(notice.notice && notice.notice->ActiveInHierarchy());
  EXPECT_TRUE(notice.WasCloudCopyRejectionShown());
  EXPECT_FALSE(notice.WasShown()) << "saving still works";
  EXPECT_EQ(notice.title->label->text, notice.cloudCopyRejected.title.en);

  float seconds = SaveFailureNotice::kFadeInSeconds + SaveFailureNotice::kShownSeconds + SaveFailureNotice::kFadeOutSeconds;
  app.Frames(static_cast<int>(seconds * 60) + 10);
  pixeltale::UserDatabase::SetData("not json either");
  app.Frames(5);
  EXPECT_FALSE(notice.notice->ActiveInHierarchy()) << "told once a run";
  pixeltale::UserDatabase::SetDataFolder({});
}

// A run whose saves failed ends with exit status 3, so scripts and tools see it.
TEST(SaveFailureNoticeTest, HeadlessRunnerExitsWithThreeWhenASaveFailed) {
  testing_support::TempDir dir;
  BreakDataFolder(dir.Path() + "/data");
  std::string command = std::string("'") + PIXELTALE_BIN_DIR + "/pixeltale-headless' --scene Main --frames 10 --data-dir '" +
                        dir.Path() + "/data' 2>'" + dir.Path() + "/err.txt'";
  int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw)) << command;
  EXPECT_EQ(WEXITSTATUS(raw), 3);
  std::ostringstream err;
  err << std::ifstream(dir.Path() + "/err.txt").rdbuf();
  EXPECT_NE(err.str().find("saves of the player's data failed"), std::string::npos) << err.str();
}

}  // namespace
