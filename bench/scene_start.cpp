#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/headless/headless_platform.h"
#include "engine/core/application.h"
#include "game/state/scene_names.h"
#include "game/state/user_database.h"
#include "scenes/register_scenes.h"
#include "scenes/showcase/showcase_scene.h"

namespace {

// From the load request of a scene to its first drawn frame at 1080 x 1920 (software rendered),
// for the scenes other than the puzzle and the episodes (bench_ingame_start and
// bench_chapter_scene have those). A story scene's art is shared only while it is shown, so each
// start decodes it again, as the player's visits do.
void BM_SceneStart(benchmark::State& state, std::string scene) {
  engine::HeadlessConfig config;
  config.width = 1080;
  config.height = 1920;
  engine::HeadlessPlatform platform(config);
  engine::Application app(platform, "", PIXELTALE_SOURCE_DIR "/assets");
  pixeltale::RegisterScenes(app.GetWorld());
  pixeltale::UserDatabase::LoadUserData();
  platform.SetRendering(true);
  for (auto _ : state) {
    app.GetWorld().LoadSceneNow(scene);
    app.Step();
  }
}
BENCHMARK_CAPTURE(BM_SceneStart, Preprocessing, std::string(pixeltale::scenes::kPreprocessing))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneStart, Main, std::string(pixeltale::scenes::kMain))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneStart, Showcase, std::string(pixeltale::kShowcaseSceneName))->Unit(benchmark::kMillisecond);
// The story scenes around the episodes decode their backdrops as they start, as episodes do.
BENCHMARK_CAPTURE(BM_SceneStart, Intro1, std::string(pixeltale::scenes::kIntro1))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneStart, Intro2, std::string(pixeltale::scenes::kIntro2))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneStart, CutScene1, std::string("CutScene1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneStart, CutScene2, std::string("CutScene2"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneStart, CutScene3, std::string("CutScene3"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneStart, Ending, std::string(pixeltale::scenes::kEnding))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneStart, Ending2, std::string(pixeltale::scenes::kEnding2))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneStart, HowTo, std::string(pixeltale::scenes::kHowTo))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneStart, CollectionBook, std::string(pixeltale::scenes::kCollectionBook))
    ->Unit(benchmark::kMillisecond);

}  // namespace
