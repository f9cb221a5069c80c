#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/headless/headless_platform.h"
#include "engine/core/application.h"
#include "engine/core/services.h"
#include "game/state/game_manager.h"
#include "game/state/user_database.h"
#include "scenes/register_scenes.h"

namespace {

struct Hub {
  Hub() : app(platform, "", PIXELTALE_SOURCE_DIR "/assets") {
    pixeltale::RegisterScenes(app.GetWorld());
    app.GetWorld().GetServices().preferences.SetInt("AutoLogin", 0);
    pixeltale::GameManager::Instance().PrevSceneName.clear();
    platform.SetRendering(true);
  }
  void SolveEveryNormalPicture() {
    for (auto& [key, progress] : pixeltale::UserDatabase::GetUserData().mapData) {
      if (key >= 10000) continue;
      progress.bClear = true;
      progress.completeDivision.assign(progress.completeDivision.size(), true);
    }
  }
  // The shelf as at the first visit after the clears: every award earned anew.
  void Reopen() {
    auto& preferences = app.GetWorld().GetServices().preferences;
    for (const char* key : {"clearCount10", "clearCount15", "clearCount20"}) preferences.SetInt(key, 0);
    app.GetWorld().LoadSceneNow("Main");
  }
  engine::HeadlessPlatform platform;
  engine::Application app;
};

// From the load request of the hub to its first drawn frame (software rendered), with the
// stage lists of all three sizes built behind it.
void BM_MainStart(benchmark::State& state) {
  Hub hub;
  // The first load also decodes the music and fills the glyph cache, once per run.
  hub.app.GetWorld().LoadSceneNow("Main");
  hub.app.Step();
  for (auto _ : state) {
    hub.app.GetWorld().LoadSceneNow("Main");
    hub.app.Step();
  }
}
BENCHMARK(BM_MainStart)->Unit(benchmark::kMillisecond);

// The same at the first visit of a process: the hub's music starts there, and the glyphs of its
// texts are drawn for the first time.
void BM_MainFirstStart(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto hub = std::make_unique<Hub>();
    state.ResumeTiming();
    hub->app.GetWorld().LoadSceneNow("Main");
    hub->app.Step();
    state.PauseTiming();
    hub.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MainFirstStart)->Unit(benchmark::kMillisecond);

// One drawn frame of the hub while all nineteen awards of the shelf play their earn animation.
void BM_HubFrameWithAwardsAnimating(benchmark::State& state) {
  Hub hub;
  hub.SolveEveryNormalPicture();
  // The glows run from 1 s to about 5 s after the shelf is built; frames are taken in between.
  constexpr int kFirstFrame = 70, kLastFrame = 280;
  int frame = kLastFrame;
  for (auto _ : state) {
    if (frame >= kLastFrame) {
      state.PauseTiming();
      hub.Reopen();
      for (frame = 0; frame < kFirstFrame; ++frame) hub.app.Step();
      state.ResumeTiming();
    }
    hub.app.Step();
    ++frame;
  }
}
BENCHMARK(BM_HubFrameWithAwardsAnimating)->Unit(benchmark::kMillisecond);

}  // namespace
