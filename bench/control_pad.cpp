#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/command_line.h"
#include "app/game_start.h"
#include "engine/backend/headless/headless_platform.h"
#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/software_rasterizer.h"
#include "engine/ui/ui_rect.h"
#include "game/board/board_screen_rects.h"
#include "game/puzzle/ingame.h"
#include "game/state/preference_keys.h"

namespace {

// Frames of a 20 x 20 puzzle at 1080 x 1920 (picture 3001) with the pad on at its fast speed:
// each frame's update and its software render on one thread, reported as the median frame.
// With bHeld a finger holds the pad's right arrow, so the cursor auto-repeats across the board
// (cursor_steps counts its moves); without, the same board stands still, for comparison.
void PadFrames(benchmark::State& state, bool bHeld) {
  engine::HeadlessConfig config;
  config.width = 1080;
  config.height = 1920;
  engine::HeadlessPlatform platform(config);
  engine::Application app(platform, "", PIXELTALE_SOURCE_DIR "/assets");
  engine::World& world = app.GetWorld();
  world.GetServices().preferences.SetInt(pixeltale::prefs::kControlPad, 1);
  world.GetServices().preferences.SetInt(pixeltale::prefs::kControlPadSpeed, 2);
  pixeltale::CommandLine line;
  line.puzzleKey = 3001;
  pixeltale::StartGame(world, line);
  app.Run(60);
  engine::Node* key = world.FindByName("PadRightKey");
  auto* ingame = world.FindByType<pixeltale::Ingame>();
  if (!key || !ingame) {
    state.SkipWithError("no control pad on screen");
    return;
  }
  if (bHeld) {
    engine::Vec2 at = pixeltale::UiScreenRect(*key->GetComponent<engine::UiRect>()).Center();
    platform.Next([at](engine::Input& input) { input.FingerDown(0, at); });
  }
  engine::SoftwareRasterizer rasterizer(1);
  std::vector<double> frames;
  int steps = 0;
  pixeltale::IndexPair cursor = ingame->currentTouchIndexOnBoard;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    app.Run(1);
    engine::RenderWorld(world, rasterizer);
    benchmark::DoNotOptimize(rasterizer.Screen().Pixels());
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (ingame->currentTouchIndexOnBoard != cursor) ++steps, cursor = ingame->currentTouchIndexOnBoard;
  }
  std::nth_element(frames.begin(), frames.begin() + frames.size() / 2, frames.end());
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["cursor_steps"] = steps;
}

void BM_ControlPadHeldArrowFrame(benchmark::State& state) { PadFrames(state, true); }
void BM_ControlPadIdleFrame(benchmark::State& state) { PadFrames(state, false); }
BENCHMARK(BM_ControlPadHeldArrowFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ControlPadIdleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
