#include <benchmark/benchmark.h>

#include "engine/backend/headless/headless_platform.h"
#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "game/board/board_cell_point.h"
#include "game/puzzle/ingame.h"
#include "game/state/game_manager.h"
#include "scenes/register_scenes.h"

namespace {

struct DragSetup {
  engine::HeadlessPlatform platform;
  engine::Application app{platform, "", PIXELTALE_SOURCE_DIR "/assets"};
  pixeltale::Ingame* ingame = nullptr;

  DragSetup() {
    pixeltale::RegisterScenes(app.GetWorld());
    auto& game = pixeltale::GameManager::Instance();
    game.ImageKey = 3001;
    game.GridIndex = 0;
    game.PrevSceneName = "Main";
    app.GetWorld().LoadSceneNow("Ingame");
    for (int i = 0; i < 3; ++i) app.Step();
    ingame = app.GetWorld().FindByType<pixeltale::Ingame>();
  }
  engine::Vec2 Cell(float x, float y) const { return pixeltale::CellCentreOnScreen(*ingame, {x, y}); }
  void Frame(void (engine::Input::*event)(int, engine::Vec2), engine::Vec2 at) {
    platform.Next([event, at](engine::Input& input) { (input.*event)(0, at); });
    app.Step();
  }
};

// One game frame (no drawing) while a finger drags a selection to and fro along row 10 of a
// 20 x 20 board at home scale: input, the direction rule and the run's display.
void BM_DragFrame20(benchmark::State& state) {
  DragSetup setup;
  setup.Frame(&engine::Input::FingerDown, setup.Cell(0, 10));
  setup.Frame(&engine::Input::FingerMove, setup.Cell(0, 10));
  int column = 0, step = 1;
  for (auto _ : state) {
    column += step;
    if (column == 19 || column == 0) step = -step;
    setup.Frame(&engine::Input::FingerMove, setup.Cell(static_cast<float>(column), 10));
  }
}
BENCHMARK(BM_DragFrame20)->Unit(benchmark::kMicrosecond);

// The same on a board zoomed to 1.5 with the finger beyond the window's right edge, so that every
// frame also scrolls the board and lays out its lines, guide numbers and clues again.
void BM_DragFrameEdgeScroll20(benchmark::State& state) {
  DragSetup setup;
  setup.platform.Next([&setup](engine::Input& input) {
    input.MouseMove(setup.Cell(9.5f, 9.5f));
    input.MouseWheel(5);
  });
  setup.app.Step();
  engine::Vec2 start = setup.Cell(10, 10);
  setup.Frame(&engine::Input::FingerDown, start);
  for (int i = 0; i < 13; ++i) setup.Frame(&engine::Input::FingerMove, start);  // the long press
  engine::Vec2 beyond =
      setup.ingame->mainCamera->WorldToScreenPoint({setup.ingame->touchMoveCornerMax.x + 0.05f, 0});
  float wobble = 1;
  for (auto _ : state) {
    wobble = -wobble;
    setup.Frame(&engine::Input::FingerMove, {beyond.x + wobble, start.y});
  }
  if (setup.ingame->dragMode != pixeltale::DragMode::FillTile) state.SkipWithError("the selection did not start");
}
BENCHMARK(BM_DragFrameEdgeScroll20)->Unit(benchmark::kMicrosecond);

}  // namespace
