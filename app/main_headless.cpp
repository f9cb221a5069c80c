/*
 * Runs the game without a window for a fixed number of frames, optionally playing an input script,
 * and reports through the exit status. The command line, safe area and script are checked before
 * the platform and data folder are set up, and a mistake there ends with status 2. After the run,
 * 1 stands for a missing output or a script action that could not be applied, and 3, which
 * overrides it, for failed saves.
 */
#include <cstdio>
#include <string>

#include "app/command_line.h"
#include "app/game_start.h"
#include "app/input_script.h"
#include "app/state_dump.h"
#include "engine/backend/headless/headless_platform.h"
#include "engine/core/application.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "game/state/save_failures.h"

int main(int argc, char** argv) {
  pixeltale::CommandLine line = pixeltale::ParseCommandLine(argc, argv);
  if (!line.Ok()) {
    std::fprintf(stderr, "pixeltale-headless: %s\n%s", line.error.c_str(), pixeltale::CommandLineUsage());
    return 2;
  }
  engine::HeadlessConfig config;
  // The parser accepts a size only with both sides at least 1, so testing the width is enough.
  if (line.screenWidth > 0) {
    config.width = line.screenWidth;
    config.height = line.screenHeight;
  }
  if (line.dpi > 0) config.dpi = line.dpi;
  // The insets come as left, top, right, bottom, while the area starts at its bottom-left corner.
  // On a 1080x1920 screen, 0,100,0,50 gives x 0, y 50, width 1080 and height 1770.
  if (const int* inset = line.safeInsets; inset[0] >= 0) {
    config.safeArea = {static_cast<float>(inset[0]), static_cast<float>(inset[3]),
                       static_cast<float>(config.width - inset[0] - inset[2]),
                       static_cast<float>(config.height - inset[1] - inset[3])};
    if (config.safeArea.width <= 0 || config.safeArea.height <= 0) {
      std::fprintf(stderr, "pixeltale-headless: --safe-insets leave no screen\n");
      return 2;
    }
  }
  long frames = line.frames >= 0 ? line.frames : 60;
  pixeltale::ParsedScript script;
  if (!line.script.empty()) {
    script = pixeltale::ReadInputScript(line.script);
    if (!script.Ok()) {
      std::fprintf(stderr, "pixeltale-headless: script %s: %s\n", line.script.c_str(), script.error.c_str());
      return 2;
    }
  }

  engine::HeadlessPlatform platform(config);
  std::string dataDir = line.dataDir.empty() ? engine::DefaultPersistentDataPath() : line.dataDir;
  engine::EnsureDirectory(dataDir);
  engine::Application app(platform, dataDir, engine::Resources::DefaultRoot());
  pixeltale::StartGame(app.GetWorld(), line);
  pixeltale::InputScriptPlayer player(platform, app.GetWorld());
  if (!line.script.empty()) {
    // Without --frames a script runs until its last action has been applied.
    auto last = static_cast<long>(player.Schedule(script.actions));
    // An empty script returns 0 and leaves the default of 60 frames in place.
    if (line.frames < 0 && last > 0) frames = last;
  }
  // A chosen frame has to be requested before the run; without one, the picture is saved after it.
  if (!line.screenshot.empty() && line.screenshotFrame >= 0)
    platform.RequestScreenshot(static_cast<uint64_t>(line.screenshotFrame), line.screenshot);
  app.Run(frames);

  int status = 0;
  if (!line.screenshot.empty()) {
    if (line.screenshotFrame < 0 && !platform.SaveScreenshot(app.GetWorld(), line.screenshot)) status = 1;
    // Still pending means the run was too short, as with --frames 30 and --screenshot-frame 40.
    if (platform.HasPendingScreenshots()) {
      engine::Log::Error("no screenshot: frame ", line.screenshotFrame, " was not reached");
      status = 1;
    }
  }
  if (player.Failures() > 0) status = 1;
  if (!line.dumpState.empty() && !engine::WriteFileAtomically(line.dumpState, pixeltale::DumpState(app.GetWorld())))
    status = 1;
  if (int failed = pixeltale::SaveFailures(app.GetWorld())) {
    engine::Log::Error(failed, " saves of the player's data failed");
    status = 3;
  }
  engine::Log::Message("ran ", frames, " frames, scene ", app.GetWorld().ActiveSceneName());
  return status;
}
