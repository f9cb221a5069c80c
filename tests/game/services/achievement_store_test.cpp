/*
 * Checks the record of earned achievements first as text and then as saved state. Parse and Merge
 * turn lines of key and date into one date per known key, and the second test unlocks through one
 * store and reads the folder back through another, so what it compares has been on disk.
 */
#include "game/services/achievement_store.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/file_io.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::AchievementStore;

TEST(AchievementStore, ParsingKeepsKnownAchievementsAtTheirEarliestDate) {
  struct Case {
    const char* name;
    const char* text;
    std::map<std::string, std::string> earned;
  };
  // Dates are year-month-day text, so the earlier one also sorts first: 2025-12-31 replaces
  // 2026-05-01 although its line comes second.
  const Case cases[] = {
      {"two lines", "achievement_10x10_start 2026-01-02\nachievement_ep2_chapter_6_complete 2026-03-04\n",
       {{"achievement_10x10_start", "2026-01-02"}, {"achievement_ep2_chapter_6_complete", "2026-03-04"}}},
      {"earliest of two", "achievement_10x10_start 2026-05-01\nachievement_10x10_start 2025-12-31\n",
       {{"achievement_10x10_start", "2025-12-31"}}},
      {"unknown key, bad date, extra field, html",
       "achievement_ep3_chapter_1_complete 2026-01-01\nachievement_15x15_start 26-1-1\n"
       "achievement_20x20_start 2026-01-01 x\n<html><body>500</body></html>\n",
       {}},
  };
  for (const Case& c : cases) EXPECT_EQ(AchievementStore::Parse(c.text), c.earned) << c.name;
  EXPECT_EQ(AchievementStore::Merge("achievement_10x10_start 2026-02-01\n",
                                    "achievement_10x10_start 2026-01-01\nachievement_15x15_start 2026-03-01\n"),
            "achievement_10x10_start 2026-01-01\nachievement_15x15_start 2026-03-01\n");
  EXPECT_EQ(AchievementStore::Today().size(), 10u);
}

TEST(AchievementStore, AnUnlockIsSavedOnceAndReadBack) {
  testing_support::HeadlessApp app;
  std::string folder = app.World().GetServices().dataPath;
  AchievementStore store;
  store.Load(folder);
  EXPECT_TRUE(store.Earned().empty());
  EXPECT_TRUE(store.Unlock("achievement_15x15_complete", "2026-12-23"));
  EXPECT_FALSE(store.Unlock("achievement_15x15_complete", "2026-12-24")) << "reported again, kept at its first date";
  EXPECT_FALSE(store.Unlock("achievement_nonsense", "2026-12-24"));
  // A second store starts with nothing in memory, so the single entry and its first date can only
  // come from what Unlock wrote to the folder.
  AchievementStore again;
  again.Load(folder);
  EXPECT_EQ(again.Earned(), (std::map<std::string, std::string>{{"achievement_15x15_complete", "2026-12-23"}}));
}

}  // namespace
