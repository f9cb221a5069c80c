/*
 * Plays the browser's part by hand: the test reports when the stored data was mounted and when a
 * copy ended, and FrameEnded answers whether a copy is to start now. No test tells the sync object
 * about a save; it is only given the folder in which the files change. Mounted comes first, then
 * FrameEnded and CopyEnded take turns.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/backend/web/storage_sync.h"
#include "engine/core/file_io.h"
#include "engine/core/preferences.h"
#include "tests/support/headless_app.h"

namespace {

// The browser copies the data folder into its storage after a frame in which the game saved.
TEST(StorageSync, EverySaveStartsOneCopyAndSavesDuringACopyFollowIt) {
  testing_support::TempDir data;
  engine::Preferences preferences(data.Path() + "/preferences.json");
  engine::StorageSync sync(data.Path());
  EXPECT_FALSE(sync.FrameEnded()) << "nothing is copied before the stored data has been read in";
  EXPECT_FALSE(sync.Mounted(true));
  EXPECT_FALSE(sync.FrameEnded()) << "what was read in needs no copy";

  preferences.SetInt("1001", 7);
  EXPECT_TRUE(sync.FrameEnded());
  EXPECT_FALSE(sync.FrameEnded()) << "one copy at a time";
  ASSERT_TRUE(engine::WriteFileAtomically(data.Path() + "/UserData.json", "progress"));
  EXPECT_FALSE(sync.FrameEnded()) << "the save waits for the running copy";
  // The argument says whether the copy worked; the result says whether a failure has to be told.
  EXPECT_FALSE(sync.CopyEnded(true));
  EXPECT_TRUE(sync.FrameEnded()) << "and is copied right after it";
  EXPECT_FALSE(sync.CopyEnded(true));
  EXPECT_FALSE(sync.FrameEnded()) << "no change, no copy";

  // These bytes were already copied above, so comparing contents would miss this save.
  ASSERT_TRUE(engine::WriteFileAtomically(data.Path() + "/UserData.json", "progress"));
  EXPECT_TRUE(sync.FrameEnded()) << "rewriting a file with the same bytes is still a save";
  EXPECT_FALSE(sync.CopyEnded(true));
  preferences.DeleteAll();
  std::filesystem::remove(data.Path() + "/UserData.json");
  EXPECT_TRUE(sync.FrameEnded()) << "removals are copied too";
}

TEST(StorageSync, RefusedOrFullStorageIsToldOnceAndTheGamePlaysOn) {
  testing_support::TempDir data;
  engine::StorageSync sync(data.Path());
  EXPECT_FALSE(sync.Mounted(true));
  ASSERT_TRUE(engine::WriteFileAtomically(data.Path() + "/UserData.json", "a"));
  ASSERT_TRUE(sync.FrameEnded());
  EXPECT_TRUE(sync.CopyEnded(false)) << "the first failure is told";
  ASSERT_TRUE(engine::WriteFileAtomically(data.Path() + "/UserData.json", "b"));
  ASSERT_TRUE(sync.FrameEnded()) << "later saves are still tried";
  EXPECT_FALSE(sync.CopyEnded(false)) << "but not told again";

  // A second object on the same folder starts with its own told-once state, so the failure told
  // above does not silence it.
  engine::StorageSync refused(data.Path());
  EXPECT_TRUE(refused.Mounted(false)) << "storage refused at start is told at start";
  ASSERT_TRUE(engine::WriteFileAtomically(data.Path() + "/UserData.json", "c"));
  ASSERT_TRUE(refused.FrameEnded());
  // Mounted(false) already used up the one telling.
  EXPECT_FALSE(refused.CopyEnded(false));
}

}  // namespace
