/*
 * Runs the game in a window: it reads the command line, opens the platform, starts the game, runs
 * the frames and then reports through the exit status. Status 2 is a bad command line, 1 a window
 * that did not open or an output file that was not made, and 3 a failed save of the player's data,
 * which overrides 1.
 */
#include <cstdio>
#include <string>

#include "app/command_line.h"
#include "app/game_start.h"
#include "app/state_dump.h"
#include "engine/backend/sdl/sdl_platform.h"
#include "engine/core/application.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "game/state/save_failures.h"

// The game in a window. Without --frames it runs until the window is closed; a screenshot
// without --frames is taken after frame 60, so it can be made under a virtual display.
int main(int argc, char** argv) {
  pixeltale::CommandLine line = pixeltale::ParseCommandLine(argc, argv);
  if (!line.Ok()) {
    std::fprintf(stderr, "pixeltale: %s\n%s", line.error.c_str(), pixeltale::CommandLineUsage());
    return 2;
  }
  if (!line.script.empty()) engine::Log::Warning("--script plays on the headless runner only; ignored");
  long frames = line.frames;
  if (frames < 0 && !line.screenshot.empty()) frames = 60;

  std::string dataDir = line.dataDir.empty() ? engine::DefaultPersistentDataPath() : line.dataDir;
  engine::EnsureDirectory(dataDir);
  engine::SdlPlatform platform(
      {.title = "Pixeltale", .width = line.screenWidth, .height = line.screenHeight, .screenshotFolder = dataDir, .dpi = line.dpi});
  if (!platform.IsOpen()) return 1;
  engine::Application app(platform, dataDir, engine::Resources::DefaultRoot());
  pixeltale::StartGame(app.GetWorld(), line);
  // Requested before Run, which plays the frames. Without --screenshot-frame the last frame is
  // used; frames cannot be negative here, because a screenshot without --frames has already set it
  // to 60.
  if (!line.screenshot.empty())
    platform.RequestScreenshot(static_cast<uint64_t>(line.screenshotFrame >= 0 ? line.screenshotFrame : frames),
                               line.screenshot);
  app.Run(frames);

  int status = 0;
  if (platform.HasPendingScreenshots()) {
    engine::Log::Error("no screenshot: the window closed before its frame");
    status = 1;
  }
  // Written after the run, so it shows the state in which the game stopped.
  if (!line.dumpState.empty() && !engine::WriteFileAtomically(line.dumpState, pixeltale::DumpState(app.GetWorld())))
    status = 1;
  if (int failed = pixeltale::SaveFailures(app.GetWorld())) {
    engine::Log::Error(failed, " saves of the player's data failed");
    status = 3;
  }
  return status;
}
