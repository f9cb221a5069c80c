#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game/state/image_info.h"
#include "game/state/image_info_manager.h"
#include "tests/support/headless_app.h"
#include "tests/support/headless_runs.h"

namespace {

using nlohmann::json;
using testing_support::HasControl;
using testing_support::RunHeadless;

// Taps on every filled cell of a normal picture's single tile, which solves it.
std::string SolveScript(int key) {
  testing_support::HeadlessApp app;
  const pixeltale::ImageInfo* info = pixeltale::ImageInfoManager::Instance().normalImageInfoContainer.Find(key);
  return info ? testing_support::SolveScript(*info, 0) : "";
}

// A new player goes from the terms through the hub and the journey to the first 10 x 10 stage,
// solves it, lands back on its stage list with the picture shown solved, and at the next start
// the hub's shelf counts the clear.
TEST(HubEndToEndTest, FirstPuzzleFromTheFirstScreen) {
  const std::string solve = SolveScript(1001);
  ASSERT_FALSE(solve.empty());
  testing_support::TempDir dir;
  json first = RunHeadless(dir, "first",
                   "wait 3\ntap Accept\nwait 40\n"          // terms fade out, then the prologue
                   "wait 2080\nwait 70\n"                   // about 35 s, then the hub fades in
                   "tap GuestButton\nwait 40\n"             // first-run choice
                   "tap MainToggle\nwait 30\ntap JournyToggle\nwait 30\n"
                   "tap Normal10Button\nwait 170\n"         // the camera moves; first time: how-to pages
                   "tap CloseButton\nwait 90\n"             // the pages closed: the hub, straight to the stage list
                   "tap Stage\nwait 80\n"
                   "tap TutorialNext\nwait 20\ntap TutorialSkip\nwait 20\n" +  // the first puzzle's option tutorial
                       solve +
                       "wait 150\ntap ListButton\nwait 120\n");
  ASSERT_TRUE(first.is_object());
  EXPECT_EQ(first["scene"], "Main");
  EXPECT_EQ(first["progress"]["cleared"], json::array({1001}));
  EXPECT_TRUE(first["game"]["ClearKeys"].empty()) << "the stage list consumed the clear";
  EXPECT_TRUE(HasControl(first, "Red apple")) << "the solved stage shows its title";
  EXPECT_EQ(first["preferences"]["Normal10curPage"], 0);

  // Later starts show the title card for about 5.5 s.
  json second = RunHeadless(dir, "second", "wait 340\nwait 90\n");
  ASSERT_TRUE(second.is_object());
  EXPECT_EQ(second["scene"], "Main");
  EXPECT_TRUE(HasControl(second, "MainToggle")) << "the hub menu is up";
  EXPECT_EQ(second["preferences"]["clearCount10"], 1);
}

}  // namespace
