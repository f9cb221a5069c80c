#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/backend/headless/headless_platform.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "scenes/register_scenes.h"

namespace {
void Usage() {
  std::fprintf(stderr,
               "usage: pixeltale-headless [--frames N] [--scene NAME] [--screen WxH] [--dpi D]\n"
               "                          [--screenshot FILE [--screenshot-frame N]]\n");
}
}  // namespace

int main(int argc, char** argv) {
  engine::HeadlessConfig config;
  long frames = 60;
  std::string scene;
  std::string screenshot;
  long screenshotFrame = -1;  // default: after the last frame
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        Usage();
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--frames")
      frames = std::stol(next());
    else if (arg == "--scene")
      scene = next();
    else if (arg == "--screen") {
      std::string v = next();
      if (std::sscanf(v.c_str(), "%dx%d", &config.width, &config.height) != 2) {
        Usage();
        return 2;
      }
    } else if (arg == "--dpi")
      config.dpi = std::stof(next());
    else {
      Usage();
      return 2;
    }
  }

  engine::HeadlessPlatform platform(config);
  engine::Application app(platform, engine::DefaultPersistentDataPath(), engine::Resources::DefaultRoot());
  pixeltale::RegisterScenes(app.GetWorld());
  app.GetWorld().LoadSceneNow(scene.empty() ? pixeltale::kFirstSceneName : scene);
  if (!screenshot.empty() && screenshotFrame >= 0) platform.RequestScreenshot(static_cast<uint64_t>(screenshotFrame), screenshot);
  app.Run(frames);
  if (!screenshot.empty()) {
    if (screenshotFrame < 0 && !platform.SaveScreenshot(app.GetWorld(), screenshot)) return 1;
    if (platform.HasPendingScreenshots()) {
      engine::Log::Error("no screenshot: frame ", screenshotFrame, " was not reached");
      return 1;
    }
  }
  engine::Log::Message("ran ", frames, " frames, scene ", app.GetWorld().ActiveSceneName());
  return 0;
}
