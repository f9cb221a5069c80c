#include <benchmark/benchmark.h>

#include "app/command_line.h"
#include "app/game_start.h"
#include "engine/backend/headless/headless_platform.h"
#include "engine/core/application.h"
#include "engine/core/services.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/software_rasterizer.h"
#include "game/state/preference_keys.h"

namespace {

// The software frame of a big picture's 20 x 20 tile at 1080 x 1920 (picture 30004, tile 23),
// once the board has settled: the gradient background, the clue stripes, the board's layers and
// the clue labels. Run on one thread and on the default number of threads.
void BM_PuzzleFrame30004Tile23(benchmark::State& state) {
  engine::HeadlessConfig config;
  config.width = 1080;
  config.height = 1920;
  engine::HeadlessPlatform platform(config);
  engine::Application app(platform, "", PIXELTALE_SOURCE_DIR "/assets");
  // A player past the first puzzle's tutorials, so the board is not under their cards.
  auto& preferences = app.GetWorld().GetServices().preferences;
  preferences.SetInt(pixeltale::prefs::kTutorial, 0);
  preferences.SetInt(pixeltale::prefs::kZoomTuto, 0);
  pixeltale::CommandLine line;
  line.puzzleKey = 30004;
  line.tile = 23;
  pixeltale::StartGame(app.GetWorld(), line);
  app.Run(60);
  engine::SoftwareRasterizer rasterizer(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    engine::RenderWorld(app.GetWorld(), rasterizer);
    benchmark::DoNotOptimize(rasterizer.Screen().Pixels());
  }
}
BENCHMARK(BM_PuzzleFrame30004Tile23)->Arg(1)->Arg(0)->ArgName("threads")->Unit(benchmark::kMillisecond);

}  // namespace
