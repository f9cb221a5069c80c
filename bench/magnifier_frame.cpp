#include <benchmark/benchmark.h>

#include "app/command_line.h"
#include "app/game_start.h"
#include "engine/backend/headless/headless_platform.h"
#include "engine/core/application.h"
#include "engine/core/services.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/software_rasterizer.h"
#include "game/board/board_cell_point.h"
#include "game/puzzle/ingame.h"
#include "game/state/preference_keys.h"

namespace {

// The puzzle of bench_puzzle_frame (picture 30004, tile 23: 20 x 20) at 1080 x 1920, settled,
// with the magnifier on or off.
struct MagnifierSetup {
  engine::HeadlessPlatform platform;
  engine::Application app{platform, "", PIXELTALE_SOURCE_DIR "/assets"};
  pixeltale::Ingame* ingame = nullptr;

  explicit MagnifierSetup(bool bMagnifying) {
    pixeltale::CommandLine line;
    line.puzzleKey = 30004;
    line.tile = 23;
    pixeltale::StartGame(app.GetWorld(), line);
    auto& preferences = app.GetWorld().GetServices().preferences;
    preferences.SetInt(pixeltale::prefs::kMagnifying, bMagnifying ? 1 : 0);
    // A player past the first puzzle: no tutorial lies over the board.
    for (const char* seen : {pixeltale::prefs::kTutorial, pixeltale::prefs::kZoomTuto}) preferences.SetInt(seen, 0);
    app.Run(60);
    ingame = app.GetWorld().FindByType<pixeltale::Ingame>();
  }
  engine::Vec2 Cell(float x, float y) const { return pixeltale::CellCentreOnScreen(*ingame, {x, y}); }
  void Step(void (engine::Input::*event)(int, engine::Vec2), engine::Vec2 at) {
    platform.Next([event, at](engine::Input& input) { (input.*event)(0, at); });
    app.Step();
  }
};

// One whole frame (the game's step, then the software rasteriser's picture) while a finger drags
// along row 10 and back, a cell a frame: with the magnifier on, the glass follows the finger and
// its camera renders the lens picture every frame; with it off, the same drag selects as a finger
// does. Both on one thread and on the default number of threads; the median of five runs.
void DragFrame(benchmark::State& state, bool bMagnifying) {
  MagnifierSetup setup(bMagnifying);
  if (!setup.ingame || !setup.ingame->IsStarted()) {
    state.SkipWithError("the puzzle did not start");
    return;
  }
  engine::SoftwareRasterizer rasterizer(static_cast<int>(state.range(0)));
  setup.Step(&engine::Input::FingerDown, setup.Cell(0, 10));
  if (bMagnifying && !setup.ingame->bTouchMagnifyGlass) {
    // The glass starts mid-board: the first press brings it, the second takes hold of it.
    setup.Step(&engine::Input::FingerUp, setup.Cell(0, 10));
    setup.Step(&engine::Input::FingerDown, setup.Cell(0, 10));
  }
  setup.Step(&engine::Input::FingerMove, setup.Cell(0, 10));
  int column = 0, step = 1;
  for (auto _ : state) {
    column += step;
    if (column == 19 || column == 0) step = -step;
    setup.Step(&engine::Input::FingerMove, setup.Cell(static_cast<float>(column), 10));
    engine::RenderWorld(setup.app.GetWorld(), rasterizer);
    benchmark::DoNotOptimize(rasterizer.Screen().Pixels());
  }
  if (bMagnifying && !setup.ingame->bTouchMagnifyGlass) state.SkipWithError("the glass was not held");
  if (setup.ingame->dragMode != pixeltale::DragMode::FillTile) state.SkipWithError("no selection was dragged");
}

void BM_MagnifierDragFrame30004Tile23(benchmark::State& state) { DragFrame(state, true); }
void BM_PlainDragFrame30004Tile23(benchmark::State& state) { DragFrame(state, false); }

BENCHMARK(BM_MagnifierDragFrame30004Tile23)
    ->Arg(1)->Arg(0)->ArgName("threads")->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainDragFrame30004Tile23)
    ->Arg(1)->Arg(0)->ArgName("threads")->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
