#include <charconv>
#include <cstdio>
#include <string>

#include "engine/backend/sdl/sdl_platform.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "scenes/register_scenes.h"

namespace {

struct Options {
  long frames = -1;  // until the window is closed
  std::string scene;
  int width = 0, height = 0;
  std::string screenshot;
  long screenshotFrame = -1;  // default: the last frame
};

void Usage() {
  std::fprintf(stderr,
               "usage: pixeltale [--frames N] [--scene NAME] [--screen WxH]\n"
               "                 [--screenshot FILE [--screenshot-frame N]]\n"
               "  --frames N            quit after N frames (60 when a screenshot is asked for)\n"
               "  --screen WxH          window size in pixels (default: a phone's shape fitted to the display)\n"
               "  --screenshot FILE     write a PNG of the window after the last frame, then quit\n");
}

bool ParseLong(const std::string& text, long& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && out >= 0;
}

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return false;
    std::string value = argv[++i];
    if (arg == "--frames") {
      if (!ParseLong(value, options.frames)) return false;
    } else if (arg == "--scene") {
      options.scene = value;
    } else if (arg == "--screen") {
      if (std::sscanf(value.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width <= 0 ||
          options.height <= 0)
        return false;
    } else if (arg == "--screenshot") {
      options.screenshot = value;
    } else if (arg == "--screenshot-frame") {
      if (!ParseLong(value, options.screenshotFrame)) return false;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    Usage();
    return 2;
  }
  if (!options.screenshot.empty() && options.frames < 0) options.frames = 60;

  std::string dataPath = engine::DefaultPersistentDataPath();
  engine::SdlPlatform platform({.title = "Pixeltale", .width = options.width, .height = options.height,
                                .screenshotFolder = dataPath});
  if (!platform.IsOpen()) return 1;
  engine::Application app(platform, dataPath, engine::Resources::DefaultRoot());
  pixeltale::RegisterScenes(app.GetWorld());
  app.GetWorld().LoadSceneNow(options.scene.empty() ? pixeltale::kFirstSceneName : options.scene);
  if (!options.screenshot.empty())
    platform.RequestScreenshot(static_cast<uint64_t>(options.screenshotFrame >= 0 ? options.screenshotFrame : options.frames),
                               options.screenshot);
  app.Run(options.frames);
  if (platform.HasPendingScreenshots()) {
    engine::Log::Error("no screenshot: the window closed before frame ", options.screenshotFrame >= 0 ? options.screenshotFrame : options.frames);
    return 1;
  }
  return 0;
}
