#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/headless/headless_platform.h"
#include "engine/core/application.h"
#include "game/state/episodes.h"
#include "game/state/game_manager.h"
#include "game/state/user_database.h"
#include "scenes/register_scenes.h"

namespace {

struct Episodes {
  Episodes() : platform(Config()), app(platform, "", PIXELTALE_SOURCE_DIR "/assets") {
    pixeltale::RegisterScenes(app.GetWorld());
    pixeltale::UserDatabase::LoadUserData();
    platform.SetRendering(true);
  }
  static engine::HeadlessConfig Config() {
    engine::HeadlessConfig config;
    config.width = 1080;
    config.height = 1920;
    return config;
  }
  // Entered on a plain visit as the destination: its first-time entrance plays.
  void Enter(const std::string& scene) {
    auto& game = pixeltale::GameManager::Instance();
    game.PrevSceneName = "CutScene1";
    game.DestSceneName = scene;
    app.GetWorld().LoadSceneNow(scene);
  }
  engine::HeadlessPlatform platform;
  engine::Application app;
};

// From the load request of an episode to its first drawn frame at 1080 x 1920 (software
// rendered); the story art of a scene is decoded at its first load in a run, so the first
// iteration of each episode carries that.
void BM_ChapterStart(benchmark::State& state) {
  Episodes run;
  const std::string scene = pixeltale::Episodes()[static_cast<size_t>(state.range(0))].scene;
  for (auto _ : state) {
    run.Enter(scene);
    run.app.Step();
  }
  state.SetLabel(scene);
}
BENCHMARK(BM_ChapterStart)->DenseRange(0, 12)->Unit(benchmark::kMillisecond);

// One frame of an episode's entrance, its characters walking while the camera moves.
void BM_ChapterFrame(benchmark::State& state) {
  Episodes run;
  const std::string scene = pixeltale::Episodes()[static_cast<size_t>(state.range(0))].scene;
  run.Enter(scene);
  for (int i = 0; i < 60; ++i) run.app.Step();
  int frames = 0;
  for (auto _ : state) {
    run.app.Step();
    // Back to the start of the entrance before it settles.
    if (++frames % 180 == 0) {
      state.PauseTiming();
      run.Enter(scene);
      for (int i = 0; i < 60; ++i) run.app.Step();
      state.ResumeTiming();
    }
  }
  state.SetLabel(scene);
}
BENCHMARK(BM_ChapterFrame)->Arg(0)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
