#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/state/image_info.h"
#include "game/state/image_info_manager.h"
#include "tests/support/headless_app.h"
#include "tests/support/headless_runs.h"

namespace {

using nlohmann::json;
using testing_support::HasControl;

constexpr int kFirstPicture = 10001;
// Past the first-run routing: terms accepted, no sign-in asked, the prologue and the how-to
// pages seen.
constexpr const char* kReturningPlayer = R"({"TermsOfService":0,"AutoLogin":0,"Intro":3})";
// The hub's story menu, the new-story notice closed, the first episode, its only stage.
constexpr const char* kToTheFirstStage =
    "wait 60\ntap MainToggle\nwait 30\ntap DreamyToggle\nwait 60\n"
    "tap CloseButton\nwait 30\n"  // the new-story notice
    "tap Chapter1_1\nwait 700\n"  // the camera turns, the episode fades in, the girl and her bear walk in
    "tap Stage10001\nwait 40\n";

// The player's first puzzle opens with the option tutorial, which its skip button ends.
std::string SolveTile(const pixeltale::ImageInfo& info, int tile, bool bFirstPuzzle = false) {
  return "tap Tile" + std::to_string(tile) + "\nwait 5\n" + (bFirstPuzzle ? "tap TutorialSkip\nwait 40\n" : "") +
         testing_support::SolveScript(info, tile) +
         "wait 150\ntap ListButton\nwait 400\n";  // the success board back to the episode, its popup again
}

// A returning player goes from the hub's story menu into the first episode, opens its big
// picture, plays one of its three open tiles and comes back to the episode with the popup showing
// that tile revealed; solving the other two completes the picture and shows its illustration.
TEST(StoryEndToEndTest, FromTheHubThroughAStoryTileAndBackToItsEpisode) {
  testing_support::HeadlessApp app;
  const pixeltale::ImageInfo* info = pixeltale::ImageInfoManager::Instance().bigImageInfoContainer.Find(kFirstPicture);
  ASSERT_NE(info, nullptr);
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.Path() + "/data");
  std::ofstream(dir.Path() + "/data/preferences.json") << kReturningPlayer;

  json one = testing_support::RunHeadless(dir, "one", kToTheFirstStage + SolveTile(*info, 11, true), "--scene Main");
  ASSERT_TRUE(one.is_object());
  EXPECT_EQ(one["scene"], "Chapter1_1");
  EXPECT_EQ(one["progress"]["tiles"][std::to_string(kFirstPicture)], json::parse("[23, 25]"));
  EXPECT_TRUE(one["game"]["ClearKeys"].empty()) << "the popup revealed the tile";
  EXPECT_TRUE(HasControl(one, "Tile12")) << "the popup is open again on the tiles";
  EXPECT_FALSE(HasControl(one, "SwapButton"));

  json all = testing_support::RunHeadless(dir, "all", kToTheFirstStage + SolveTile(*info, 12) + SolveTile(*info, 13),
                                          "--scene Main");
  ASSERT_TRUE(all.is_object());
  EXPECT_EQ(all["progress"]["cleared"], json::array({kFirstPicture}));
  EXPECT_TRUE(HasControl(all, "SwapButton")) << "the completed picture shows its illustration";
}

}  // namespace
