#include <benchmark/benchmark.h>

#include "engine/backend/headless/headless_platform.h"
#include "engine/core/application.h"
#include "game/puzzle/ingame.h"
#include "game/state/game_manager.h"
#include "scenes/register_scenes.h"

namespace {

// From the load request of a 20 x 20 puzzle to its first drawn frame (software rendered).
void BM_IngameStart20(benchmark::State& state) {
  engine::HeadlessPlatform platform;
  engine::Application app(platform, "", PIXELTALE_SOURCE_DIR "/assets");
  pixeltale::RegisterScenes(app.GetWorld());
  auto& game = pixeltale::GameManager::Instance();
  game.ImageKey = 3001;
  game.PrevSceneName = "Main";
  platform.SetRendering(true);
  for (auto _ : state) {
    app.GetWorld().LoadSceneNow("Ingame");
    // The start routine waits one frame before it builds the board.
    app.Step();
    app.Step();
  }
}
BENCHMARK(BM_IngameStart20)->Unit(benchmark::kMillisecond);

}  // namespace
