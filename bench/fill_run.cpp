#include <benchmark/benchmark.h>

#include "engine/backend/headless/headless_platform.h"
#include "engine/core/application.h"
#include "engine/core/services.h"
#include "game/puzzle/ingame.h"
#include "game/state/game_manager.h"
#include "scenes/register_scenes.h"

namespace {

// FillTileOnKeyUp on a whole 20-cell row of a 20 x 20 puzzle, with the row and the twenty
// crossed columns checked and the board saved; lives off so the run is never cut short.
void BM_FillRun20(benchmark::State& state) {
  engine::HeadlessPlatform platform;
  engine::Application app(platform, "", PIXELTALE_SOURCE_DIR "/assets");
  pixeltale::RegisterScenes(app.GetWorld());
  app.GetServices().preferences.SetInt("LifeMode", 0);
  auto& game = pixeltale::GameManager::Instance();
  game.ImageKey = 3001;
  game.PrevSceneName = "Main";
  app.GetWorld().LoadSceneNow("Ingame");
  app.Step();
  app.Step();
  auto* ingame = app.GetWorld().FindByType<pixeltale::Ingame>();
  int row = 10;
  for (auto _ : state) {
    // Filling and unfilling the same row in turn keeps every iteration a full 20-cell run.
    ingame->initialTouchIndexOnBoard = {0, row};
    ingame->currentTouchIndexOnBoard = {19, row};
    ingame->mouseDirection = pixeltale::MouseDirection::Right;
    ingame->FillTileOnKeyUp(true);
  }
}
BENCHMARK(BM_FillRun20)->Unit(benchmark::kMicrosecond);

}  // namespace
