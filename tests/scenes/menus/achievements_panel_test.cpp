/*
 * Opens the achievements panel through StoredAchievements and checks its rows, its pages, the
 * names in several languages and the exchange with a cloud copy. Unlocking and the cloud merge
 * both work on the shared AchievementStore::Local(), which the fixture loads from the app's data
 * folder first. The panel exists only between ShowAchievements and the end of its closing, so
 * tests look it up again each time instead of keeping a pointer.
 */
#include "game/menus/achievements_panel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/file_io.h"
#include "engine/core/services.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/services/achievement_store.h"
#include "game/services/folder_cloud_provider.h"
#include "game/services/social_manager.h"
#include "game/services/social_services.h"
#include "game/state/user_database.h"
#include "scenes/register_scenes.h"
#include "tests/scenes/menus/menu_test_support.h"

namespace {

using pixeltale::AchievementsPanel;
using pixeltale::AchievementStore;

struct AchievementsPanelTest : ::testing::Test {
  AchievementsPanelTest() {
    pixeltale::RegisterScenes(app.World());
    AchievementStore::Local().Load(app.World().GetServices().dataPath);
  }
  ~AchievementsPanelTest() override {
    // The provider and the data folder are settings for the whole process, so they are taken back
    // here, while `app` still exists; its destructor runs after this body.
    pixeltale::InstallSocialServices(nullptr);
    pixeltale::UserDatabase::SetDataFolder({});
  }
  AchievementsPanel* Panel() { return app.World().FindByType<AchievementsPanel>(); }
  const AchievementsPanel::Row& RowOf(const std::string& key) {
    for (const auto& row : Panel()->rows)
      if (row.key == key) return row;
    // The function returns a reference and has nothing to bind it to without a row. The exception
    // ends the test as a failure that names the key.
    throw std::runtime_error("no row " + key);
  }

  testing_support::HeadlessApp app;
  pixeltale::StoredAchievements achievements;
};

TEST_F(AchievementsPanelTest, EarnedAchievementsShowInColourWithTheirDate) {
  achievements.UnlockAchievement("achievement_10x10_start", {});
  ASSERT_TRUE(achievements.ShowAchievements());
  app.Frames(40);
  ASSERT_NE(Panel(), nullptr);
  // Every achievement has a row, whether earned or not.
  EXPECT_EQ(Panel()->rows.size(), 19u);
  const auto& earned = RowOf("achievement_10x10_start");
  EXPECT_EQ(earned.name->text, "10×10 beginner");
  EXPECT_EQ(earned.date->text, AchievementStore::Today());
  EXPECT_EQ(earned.badge->color, Panel()->earnedBadge);
  const auto& waiting = RowOf("achievement_ep1_chapter_3_complete");
  EXPECT_EQ(waiting.name->text, "Episode 1 · Chapter 3");
  EXPECT_EQ(waiting.description->text, "Complete chapter 3 of episode 1.");
  EXPECT_EQ(waiting.date->text, "");
  EXPECT_EQ(waiting.badge->color, Panel()->waitingBadge);

  EXPECT_TRUE(earned.name->GetNode().ActiveInHierarchy());
  // `rows` holds the rows of all pages at once, so this one can be read already although its page
  // is not shown yet.
  EXPECT_FALSE(waiting.name->GetNode().ActiveInHierarchy());
  Panel()->NextPage();
  app.Frames(1);
  EXPECT_TRUE(waiting.name->GetNode().ActiveInHierarchy());
  EXPECT_EQ(Panel()->pageText->text, "2 / 3");
  // From page 2 of 3 the first press reaches the last page and the second must do nothing.
  // CurrentPage counts from 0, so page 3 is 2.
  Panel()->NextPage();
  Panel()->NextPage();
  EXPECT_EQ(Panel()->CurrentPage(), 2) << "the last page is the end";

  Panel()->CloseButton();
  app.Frames(40);
  EXPECT_EQ(Panel(), nullptr);
}

TEST_F(AchievementsPanelTest, NamesFollowTheInterfaceLanguage) {
  struct Case {
    int language;
    const char* key;
    const char* name;
  };
  for (Case c : {Case{14, "achievement_20x20_complete", "Maître 20×20"}, Case{22, "achievement_15x15_start", "15×15 ビギナー"},
                 Case{30, "achievement_ep2_chapter_1_complete", "Эпизод 2 · Глава 1"},
                 Case{15, "achievement_ep1_chapter_7_complete", "Episode 1 · Kapitel 7"}}) {
    // Set before the panel is opened, so that its rows are written in this language.
    app.World().GetServices().preferences.SetInt("Language", c.language);
    ASSERT_TRUE(achievements.ShowAchievements());
    app.Frames(2);
    EXPECT_EQ(RowOf(c.key).name->text, c.name) << c.language;
    Panel()->CloseButton();
    // The closing has to finish before the next round, or Panel() could find the old panel with
    // the previous language's names.
    app.Frames(40);
  }
}

TEST_F(AchievementsPanelTest, SignedInAchievementsAreKeptWithTheCloudCopy) {
  std::string cloud = app.World().GetServices().dataPath + "/synced";
  std::filesystem::create_directories(cloud);
  // The file is named after the player id, which must match the "ada" given to the provider below.
  // Each line holds a key, a space and a date.
  ASSERT_TRUE(engine::WriteFileAtomically(cloud + "/ada_ACHIEVEMENTS", "achievement_ep1_chapter_1_complete 2026-01-05\n"));
  pixeltale::UserDatabase::SetDataFolder(app.World().GetServices().dataPath);
  pixeltale::InstallSocialServices(std::make_shared<pixeltale::FolderCloudProvider>(cloud, "ada"));
  auto& social = pixeltale::SocialManager::Instance();
  // Cloud work is finished over later frames, so the test runs up to 500 of them until the
  // condition holds.
  auto settle = [&](auto done) { return app.FramesUntil(done, 500); };
  bool loaded = false;
  // Loading is started from the sign-in's callback, so it never begins before the sign-in has
  // answered.
  social.AuthenticateUser([&](bool) { social.LoadFromCloud([&](bool) { loaded = true; }); });
  ASSERT_TRUE(settle([&] { return loaded; }));
  ASSERT_TRUE(settle([&] { return AchievementStore::Local().Earned().size() == 1; })) << "the cloud's are merged in";
  achievements.UnlockAchievement("achievement_10x10_start", {});
  ASSERT_TRUE(settle([&] {
    // Two entries mean that the upload kept the one already in the cloud and added the new one. An
    // unreadable file counts as empty, and the wait goes on.
    return AchievementStore::Parse(engine::ReadWholeFile(cloud + "/ada_ACHIEVEMENTS").value_or("")).size() == 2;
  })) << "and the new one reaches the cloud";
}

}  // namespace
