#include <emscripten.h>

#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_start.h"
#include "app/state_dump.h"
#include "engine/backend/web/browser/web_platform.h"
#include "engine/core/application.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/board/board_cell_point.h"
#include "game/puzzle/ingame.h"

// The game in a browser page. The page passes its address's query as the command line
// (?puzzle=2005&frames=90 is --puzzle 2005 --frames 90); the data folder and the content are the
// page's own, so the options naming files or folders are ignored.
namespace {

constexpr const char* kDataFolder = "/data";
constexpr const char* kAssetsFolder = "/assets";

struct WebGame {
  engine::WebPlatform platform;
  pixeltale::CommandLine line;
  std::unique_ptr<engine::Application> app;
  long frames = 0;
  std::string sceneShown;
  std::string dump;
};

WebGame* game = nullptr;

// What the page and its tests read: when each scene first showed, when the loop stopped, how long
// the latest frames took.
EM_JS(void, ReportSceneShown, (const char* scene), {
  var times = Module.pixeltaleSceneShown = Module.pixeltaleSceneShown || {};
  var name = UTF8ToString(scene);
  if (!(name in times)) times[name] = performance.now();
  if (Module.pixeltaleShown) Module.pixeltaleShown();
});
EM_JS(void, ReportFrameTime, (double milliseconds), {
  var times = Module.pixeltaleFrameTimes = Module.pixeltaleFrameTimes || [];
  times.push(milliseconds);
  if (times.length > 600) times.shift();
});
EM_JS(void, ReportStopped, (int bQuit), {
  Module.pixeltaleStopped = true;
  if (bQuit && Module.pixeltaleQuit) Module.pixeltaleQuit();
});

EM_JS(void, ReportUnsupported, (), {
  if (Module.pixeltaleUnsupported) Module.pixeltaleUnsupported();
});

void Frame(void*) {
  if (game->platform.IsHandedOver()) {
    emscripten_cancel_main_loop();
    engine::Log::Message("stopped after frame ", game->platform.FrameNumber(), ": another tab took the game over");
    return;
  }
  if (!game->app) {
    if (!game->platform.IsStorageReady()) return;
    engine::EnsureDirectory(kDataFolder);
    game->app = std::make_unique<engine::Application>(game->platform, kDataFolder, kAssetsFolder);
    pixeltale::StartGame(game->app->GetWorld(), game->line);
  }
  double start = emscripten_get_now();
  bool bRunning = game->app->Step();
  ReportFrameTime(emscripten_get_now() - start);
  const std::string& scene = game->app->GetWorld().ActiveSceneName();
  if (scene != game->sceneShown) {
    game->sceneShown = scene;
    ReportSceneShown(scene.c_str());
  }
  bool bDone = game->frames >= 0 && static_cast<long>(game->platform.FrameNumber()) >= game->frames;
  if (bRunning && !bDone) return;
  emscripten_cancel_main_loop();
  engine::Log::Message("stopped after frame ", game->platform.FrameNumber(), bRunning ? "" : " (quit)");
  ReportStopped(bRunning ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv) {
  pixeltale::CommandLine line = pixeltale::ParseCommandLine(argc, argv);
  if (!line.Ok()) {
    engine::Log::Warning("ignoring the page's options: ", line.error);
    line = {};
  }
  if (!line.dataDir.empty() || !line.cloudFolder.empty() || !line.screenshot.empty() || !line.dumpState.empty() ||
      !line.script.empty())
    engine::Log::Warning("the page keeps its own data folder and takes no cloud folder, screenshot, dump or script");
  // A cloud folder's calls run on threads of their own, which this build has not.
  line.dataDir.clear();
  line.cloudFolder.clear();
  line.screenshot.clear();
  line.dumpState.clear();
  line.script.clear();
  game = new WebGame{engine::WebPlatform({.dataFolder = kDataFolder}), line, nullptr, line.frames, {}, {}};
  if (!game->platform.IsOpen()) {
    ReportUnsupported();
    return 1;
  }
  // 0: on the browser's animation frames. main returns at once; the page keeps running.
  emscripten_set_main_loop_arg(Frame, nullptr, 0, false);
  return 0;
}

// For the page's tests: the state snapshot of the desktop's --dump-state, and where a board cell's
// centre is on the screen (pixels, origin bottom-left).
extern "C" {
EMSCRIPTEN_KEEPALIVE const char* pixeltale_web_dump_state() {
  if (!game || !game->app) return "";
  game->dump = pixeltale::DumpState(game->app->GetWorld());
  return game->dump.c_str();
}

// Null while no puzzle board is on screen.
EMSCRIPTEN_KEEPALIVE const float* pixeltale_web_cell_on_screen(float x, float y) {
  static float screen[2];
  if (!game || !game->app) return nullptr;
  const auto* ingame = game->app->GetWorld().FindByType<pixeltale::Ingame>();
  if (!ingame || !ingame->IsStarted()) return nullptr;
  engine::Vec2 at = pixeltale::CellCentreOnScreen(*ingame, {x, y});
  screen[0] = at.x;
  screen[1] = at.y;
  return screen;
}
}
