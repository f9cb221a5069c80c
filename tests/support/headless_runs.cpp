/*
 * Plays puzzles through the pixeltale-headless program as a child process. A tap script goes in as
 * a file, and the state the program dumps at the end comes back as JSON for the test to search.
 */
#include "tests/support/headless_runs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/state/image_info.h"

namespace testing_support {

std::string SolveScript(const pixeltale::ImageInfo& info, int tile) {
  engine::Image cells = pixeltale::CutTile(info, tile);
  std::ostringstream script;
  for (int y = 0; y < info.size; ++y)
    for (int x = 0; x < info.size; ++x)
      if (!pixeltale::IsEmptyPixel(info, cells.GetPixel(x, y)))
        script << "down CELL " << x << " " << y << "\nup CELL " << x << " " << y << "\n";
  return script.str();
}

nlohmann::json RunHeadless(const TempDir& dir, const std::string& name, const std::string& script,
                           const std::string& options) {
  // Runs in one `dir` share its data folder, so a later run starts on what an earlier one saved.
  const std::string scriptPath = dir.Path() + "/" + name + ".txt", dump = dir.Path() + "/" + name + ".json";
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the program starts.
  std::ofstream(scriptPath) << script;
  const std::string command = std::string("'") + PIXELTALE_BIN_DIR + "/pixeltale-headless' --language en --data-dir '" +
                              dir.Path() + "/data' " + options + " --script '" + scriptPath + "' --dump-state '" + dump +
                              "' >'" + dir.Path() + "/" + name + ".log' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream in(dump);
  // A missing dump gives null; with exceptions off, malformed JSON gives a discarded value instead
  // of a throw.
  return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

bool HasControl(const nlohmann::json& dump, const std::string& nameOrLabel) {
  for (const auto& control : dump["ui"])
    if (control["label"] == nameOrLabel || control["name"] == nameOrLabel) return true;
  return false;
}

}  // namespace testing_support
