#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backend/sdl/sdl_platform.h"
#include "engine/core/application.h"
#include "scenes/register_scenes.h"

namespace {

// One frame of a game scene in a 1080 x 1920 window: events, the world's update, drawing
// through SDL's renderer and presenting, without vsync. It needs a display; run it under a
// virtual one: xvfb-run -a -s "-screen 0 1200x2000x24" build/bin/bench_sdl_frame
void BM_SdlFrame(benchmark::State& state, const char* scene, const char* driver) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY: run under xvfb-run");
    return;
  }
  setenv("SDL_RENDER_DRIVER", driver, 1);
  engine::SdlPlatform platform({.title = "bench", .width = 1080, .height = 1920, .bAudio = false, .bVsync = false});
  if (!platform.IsOpen()) {
    state.SkipWithError("no window");
    return;
  }
  platform.GetDevice().SetTargetFrameRate(0);
  auto data = std::filesystem::temp_directory_path() / ("pixeltale-bench-sdl-" + std::to_string(getpid()));
  std::filesystem::create_directories(data);
  {
    engine::Application app(platform, data.string(), PIXELTALE_SOURCE_DIR "/assets");
    pixeltale::RegisterScenes(app.GetWorld());
    if (!app.GetWorld().Scenes().Has(scene)) {
      state.SkipWithError("scene not registered");
    } else {
      app.GetWorld().LoadSceneNow(scene);
      // Past the fade-in, the first uploads and the glyph cache filling.
      for (int i = 0; i < 60; ++i) app.Step();
      for (auto _ : state) app.Step();
      state.SetLabel(platform.RendererName());
    }
  }
  std::filesystem::remove_all(data);
}
BENCHMARK_CAPTURE(BM_SdlFrame, Showcase_software, "Showcase", "software")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SdlFrame, Showcase_opengl, "Showcase", "opengl")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SdlFrame, FirstScene_software, pixeltale::kFirstSceneName, "software")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SdlFrame, FirstScene_opengl, pixeltale::kFirstSceneName, "opengl")->Unit(benchmark::kMillisecond);

}  // namespace
