#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/state/image_info.h"
#include "game/state/image_info_manager.h"
#include "tests/support/headless_app.h"

namespace {

using nlohmann::json;

// Taps on every filled cell of a picture's single tile, which solves it.
std::string SolveScript(int key) {
  testing_support::HeadlessApp app;
  const pixeltale::ImageInfo* info = pixeltale::ImageInfoManager::Instance().normalImageInfoContainer.Find(key);
  if (!info) return "";
  engine::Image tile = pixeltale::CutTile(*info, 0);
  std::ostringstream script;
  for (int y = 0; y < info->size; ++y)
    for (int x = 0; x < info->size; ++x)
      if (!pixeltale::IsEmptyPixel(*info, tile.GetPixel(x, y)))
        script << "down CELL " << x << " " << y << "\nup CELL " << x << " " << y << "\n";
  return script.str();
}

json RunHeadless(const testing_support::TempDir& dir, const std::string& name, const std::string& script) {
  const std::string scriptPath = dir.Path() + "/" + name + ".txt", dump = dir.Path() + "/" + name + ".json";
  std::ofstream(scriptPath) << script;
  const std::string command = std::string("'") + PIXELTALE_BIN_DIR + "/pixeltale-headless' --language en --data-dir '" +
                              dir.Path() + "/data' --script '" + scriptPath + "' --dump-state '" + dump +
                              "' >'" + dir.Path() + "/" + name + ".log' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream in(dump);
  return in ? json::parse(in, nullptr, false) : json();
}

bool HasControl(const json& dump, const std::string& nameOrLabel) {
  for (const auto& control : dump["ui"])
    if (control["label"] == nameOrLabel || control["name"] == nameOrLabel) return true;
  return false;
}

// A new player goes from the terms through the hub and the journey to the first 10 x 10 stage,
// solves it, lands back on its stage list with the picture shown solved, and at the next start
// the hub's shelf counts the clear.
TEST(HubEndToEndTest, FirstPuzzleFromTheFirstScreen) {
  const std::string solve = SolveScript(1001);
  ASSERT_FALSE(solve.empty());
  testing_support::TempDir dir;
  json first = RunHeadless(dir, "first",
                   "wait 3\ntap Accept\nwait 40\n"          // terms fade out, then the intro (not built yet)
                   "tap Main\nwait 70\n"                    // the hub fades in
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

  json second = RunHeadless(dir, "second", "wait 3\ntap Main\nwait 90\n");
  ASSERT_TRUE(second.is_object());
  EXPECT_EQ(second["scene"], "Main");
  EXPECT_TRUE(HasControl(second, "MainToggle")) << "the hub menu is up";
  EXPECT_EQ(second["preferences"]["clearCount10"], 1);
}

}  // namespace
