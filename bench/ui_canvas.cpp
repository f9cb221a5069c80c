/*
 * Times two frame loops with Google Benchmark. The first builds a canvas by hand, steps the
 * application and passes its world to a backend that only counts draw commands; the second steps a
 * registered scene with the headless platform's rendering switched on. Both do their set-up and
 * one step ahead of the timed loop, which keeps that work out of the reported time.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/headless/headless_platform.h"
#include "engine/core/application.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_backend.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_mask.h"
#include "engine/ui/ui_rect.h"
#include "scenes/showcase/showcase_scene.h"

namespace {

// Takes the commands and draws nothing, so only the interface's own work is measured.
class CountingBackend : public engine::RenderBackend {
 public:
  void BeginTarget(engine::Image*, int, int) override {}
  void Clear(engine::Color, const engine::Rect*) override {}
  // The count runs on across frames and is not reset by BeginTarget or EndTarget, so the benchmark
  // divides it by the iterations at the end.
  void Draw(const engine::DrawCommand&) override { ++commands; }
  void EndTarget() override {}
  long commands = 0;
};

// A menu-like canvas at 1080 x 1920: 100 sliced buttons with a label each, 100 plain images, and
// a radial fill, half of it under a mask. One iteration is a world frame (event system, layout,
// button states) and the drawing of the canvas into commands.
void BM_CanvasFrame100Buttons(benchmark::State& state) {
  engine::HeadlessPlatform platform;
  engine::Application app(platform, "", PIXELTALE_SOURCE_DIR "/assets");
  engine::World& world = app.GetWorld();
  engine::Node& root = world.CreateNode("Canvas");
  root.AddComponent<engine::Canvas>();
  root.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
  engine::Node& window = root.CreateChild("Window");
  window.AddComponent<engine::UiRect>().SetSizeDelta({1080, 960});
  window.AddComponent<engine::UiMask>();

  auto panel = engine::ShapeSprites::RoundedRect(96, 96, 30);
  engine::Sprite dot = engine::ShapeSprites::Circle(64);
  for (int i = 0; i < 100; ++i) {
    // Odd buttons go under the masked window and even ones straight under the canvas, 50 each.
    engine::Node& button = (i % 2 ? window : root).CreateChild("Button");
    auto& rect = button.AddComponent<engine::UiRect>();
    rect.SetSizeDelta({180, 90});
    // Five columns 225 apart and twenty rows 95 apart: i = 7 is column 2, row 1, so it lands at
    // (0, -805).
    rect.SetAnchoredPosition({-450.0f + (i % 5) * 225, -900.0f + (i / 5) * 95});
    auto& image = button.AddComponent<engine::UiImage>();
    image.sprite = panel.sprite;
    image.border = panel.border;
    image.type = engine::ImageType::Sliced;
    button.AddComponent<engine::Button>();
    engine::Node& text = button.CreateChild("Text");
    text.AddComponent<engine::UiRect>().Stretch();
    auto& label = text.AddComponent<engine::Label>();
    label.text = "<color=#FFD166FF>" + std::to_string(i) + "</color> Stage";
    label.fontSize = 32;
    label.alignment = engine::TextAlignment::MiddleCenter;

    engine::Node& icon = root.CreateChild("Icon");
    auto& iconRect = icon.AddComponent<engine::UiRect>();
    iconRect.SetSizeDelta({40, 40});
    // Ten columns and ten rows: i = 23 is column 3, row 2, at (-170, 740). Rows are 20 apart but
    // icons are 40 high, so neighbouring rows overlap.
    iconRect.SetAnchoredPosition({-500.0f + (i % 10) * 110, 700.0f + (i / 10) * 20});
    icon.AddComponent<engine::UiImage>().sprite = dot;
  }
  engine::Node& ring = root.CreateChild("Ring");
  ring.AddComponent<engine::UiRect>().SetSizeDelta({300, 300});
  auto& fill = ring.AddComponent<engine::UiImage>();
  fill.sprite = dot;
  fill.type = engine::ImageType::Filled;
  fill.fillAmount = 0.7f;

  // The library may call this function several times while it settles the iteration count; a local
  // backend starts each call at zero.
  CountingBackend backend;
  app.Step();
  for (auto _ : state) {
    app.Step();
    engine::RenderWorld(world, backend);
  }
  // RenderWorld runs only inside the loop, so the total covers exactly the counted iterations:
  // 3000 commands over 10 iterations would report 300.
  state.counters["commands/frame"] = static_cast<double>(backend.commands) / (state.iterations() + 0.0);
}
BENCHMARK(BM_CanvasFrame100Buttons)->Unit(benchmark::kMicrosecond);

// The showcase scene, updated and drawn by the software rasteriser at 1080 x 1920.
void BM_ShowcaseHeadlessFrame(benchmark::State& state) {
  engine::HeadlessPlatform platform;
  platform.SetRendering(true);
  engine::Application app(platform, "", PIXELTALE_SOURCE_DIR "/assets");
  app.GetWorld().Scenes().Register(pixeltale::kShowcaseSceneName, pixeltale::BuildShowcaseScene);
  // The scene is loaded by name, so it has to be registered first.
  app.GetWorld().LoadSceneNow(pixeltale::kShowcaseSceneName);
  app.Step();
  for (auto _ : state) app.Step();
}
BENCHMARK(BM_ShowcaseHeadlessFrame)->Unit(benchmark::kMillisecond);

}  // namespace
