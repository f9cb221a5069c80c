/*
 * Measures one application step on a fixed, crowded scene. The benchmark builds a camera, a
 * background, four sorting groups of sprites cut from a generated atlas and a layer of text
 * labels, then steps the application in the timed loop. Positions, sizes and angles come from one
 * seeded number sequence, so repeated runs build the same scene; adding, removing or reordering a
 * draw from that sequence changes everything placed after it.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/backend/headless/headless_platform.h"
#include "engine/core/application.h"
#include "engine/core/behaviour.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/font_library.h"
#include "engine/render/text/world_label.h"

namespace {

class Spinner : public engine::Behaviour {
 protected:
  // The step is fixed per update and not scaled by elapsed time, so the angle depends on the frame
  // count alone.
  void OnUpdate() override { GetNode().SetLocalRotation(GetNode().LocalRotation() + 1.5f); }
};

// A 512 x 512 atlas of 16 soft-edged discs, 128 pixels each, so most pixels blend.
std::shared_ptr<engine::Image> DiscAtlas() {
  auto atlas = std::make_shared<engine::Image>(512, 512);
  for (int cell = 0; cell < 16; ++cell) {
    int ox = (cell % 4) * 128, oy = (cell / 4) * 128;
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) {
        // Pixel indices run from 0 to 127, so 63.5 is the exact centre of a cell.
        float d = std::hypot(x - 63.5f, y - 63.5f) / 64.0f;
        // Alpha stays 1 up to d = 0.75, 48 pixels from the centre, then falls to 0 at 64 pixels; d
        // = 0.9 gives 0.4. The corners have d above 1, which the clamp turns from negative to 0.
        float a = std::clamp((1.0f - d) * 4.0f, 0.0f, 1.0f);
        atlas->SetPixel(ox + x, oy + y,
                        {static_cast<uint8_t>(cell * 16), static_cast<uint8_t>(255 - cell * 12), 180,
                         engine::Color32::ToByte(a)});
      }
  }
  atlas->Apply();
  return atlas;
}

// One headless frame at 1080 x 1920: the world's update (a quarter of the sprites spin) and
// the software rendering of 400 sprites of 0.6 to 2.2 world units (60 to 220 pixels), a third
// of them bilinear, in a few sorting groups, over a full-screen background, with 100 world
// labels on top, clue-like numbers with colour markup and short words, a few of them outlined.
void BM_RenderFrame400Sprites100Labels(benchmark::State& state) {
  engine::HeadlessPlatform platform;
  platform.SetRendering(true);
  engine::Application app(platform, "", PIXELTALE_SOURCE_DIR "/assets");
  engine::World& world = app.GetWorld();

  auto& cameraNode = world.CreateNode("Main Camera");
  cameraNode.SetLocalPosition({0, 0, -10});
  // A half height of 9.6 units shows 19.2 units over 1920 pixels, 100 pixels per unit, and so 10.8
  // units across 1080. The sprite positions below, within 5.4 and 9.6 of the centre, fill exactly
  // that view.
  cameraNode.AddComponent<engine::Camera>().orthographicSize = 9.6f;

  auto background = std::make_shared<engine::Image>(4, 4, engine::Color32{40, 60, 90, 255});
  auto& backNode = world.CreateNode("background");
  backNode.SetLocalScale(300);
  auto& back = backNode.AddComponent<engine::SpriteRenderer>();
  back.sprite = engine::Sprite::FromImage(background, 1);
  back.sortingOrder = -1000;

  auto atlas = DiscAtlas();
  // The filter belongs to the image, so bilinear sprites need their own copy, taken after the
  // discs are drawn.
  auto smooth = std::make_shared<engine::Image>(*atlas);
  smooth->filter = engine::FilterMode::Bilinear;
  uint32_t seed = 12345;
  // The unsigned multiplication wraps at 32 bits by design. The top 24 bits, which a float holds
  // exactly, are divided by 2^24 to give a fraction below 1, then scaled to the range from lo to
  // hi.
  auto next = [&seed](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  engine::Node* groups[4];
  for (int g = 0; g < 4; ++g) {
    groups[g] = &world.CreateNode("group");
    groups[g]->AddComponent<engine::SortingGroup>().sortingOrder = g;
  }
  for (int i = 0; i < 400; ++i) {
    auto& node = world.CreateNode("sprite", groups[i % 4]);
    // Braced initialisers are evaluated left to right, so x is drawn before y with every compiler.
    node.SetLocalPosition({next(-5.4f, 5.4f), next(-9.6f, 9.6f), 0});
    node.SetLocalScale(next(0.6f, 2.2f) / 1.28f);
    node.SetLocalRotation(next(0, 360));
    auto& renderer = node.AddComponent<engine::SpriteRenderer>();
    int cell = i % 16;
    renderer.sprite = engine::Sprite::FromRect(i % 3 == 0 ? smooth : atlas,
                                               {static_cast<float>((cell % 4) * 128), static_cast<float>((cell / 4) * 128), 128, 128});
    renderer.sortingOrder = static_cast<int>(next(0, 10));
    if (i % 5 == 0) renderer.color = engine::Color(1, 0.8f, 0.8f, 0.7f);
    // Multiples of 4 are also the sprites parented to groups[0], so all 100 spinning sprites share
    // one sorting group.
    if (i % 4 == 0) node.AddComponent<Spinner>();
  }
  engine::FontLibrary fonts(app.GetServices().resources);
  engine::GlyphCache* font = fonts.Get();
  if (!font) {
    state.SkipWithError("the packaged font is missing");
    return;
  }
  const char* texts[] = {"<color=#D04040FF>3</color> 1 <color=#4060D0FF>12</color>", "Stage 12", "Journey",
                         "2 2 1 5", "<COLOR=#208020FF>Hint</COLOR> x3"};
  for (int i = 0; i < 100; ++i) {
    auto& node = world.CreateNode("label");
    node.SetLocalPosition({next(-4.5f, 4.5f), next(-9, 9), 0});
    auto& label = node.AddComponent<engine::WorldLabel>();
    label.font = font;
    label.text = texts[i % 5];
    label.settings.fontSize = 40;
    label.settings.boxSize = {300, 60};
    label.settings.alignment = engine::TextAlignment::MiddleCenter;
    // Multiples of 10 also pick texts[0], so the ten outlined labels all show the coloured clue
    // numbers.
    label.settings.bOutline = i % 10 == 0;
    label.sortingOrder = 2000;
  }
  // No step is taken before this loop, so whatever the first frame does only once is timed too.
  for (auto _ : state) app.Step();
  state.counters["sprites"] = 400;
  state.counters["labels"] = 100;
}
BENCHMARK(BM_RenderFrame400Sprites100Labels)->Unit(benchmark::kMillisecond);

}  // namespace
