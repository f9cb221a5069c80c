/*
 * Measures the cost of one application step in a headless world crowded with nodes, spinning
 * behaviours and endless tweens. The world is built once, before the timed loop, so its setup is
 * not counted.
 */
#include <benchmark/benchmark.h>

#include "engine/backend/headless/headless_platform.h"
#include "engine/core/application.h"
#include "engine/core/behaviour.h"

namespace {

class Spinner : public engine::Behaviour {
 protected:
  void OnUpdate() override { GetNode().SetLocalRotation(GetNode().LocalRotation() + 1); }
};

// One frame of a world of 5,000 nodes (a tenth with an updating behaviour) and 1,000 tweens.
void BM_FrameWithTweens(benchmark::State& state) {
  engine::HeadlessPlatform platform;
  engine::Application app(platform, "", PIXELTALE_SOURCE_DIR "/assets");
  engine::World& world = app.GetWorld();
  int tweened = 0;
  // Each root and its 99 children make 100 nodes, 5,000 over 50 roots; c % 10 picks 10 spinners
  // per root, 500 in all.
  for (int r = 0; r < 50; ++r) {
    engine::Node& root = world.CreateNode("root");
    for (int c = 0; c < 99; ++c) {
      engine::Node& child = root.CreateChild("child");
      if (c % 10 == 0) child.AddComponent<Spinner>();
      // This picks 25 children per root, so the cap of 1,000 is reached after 40 roots and the
      // last 10 get no tweens.
      if (c % 4 == 0 && tweened++ < 1000) {
        world.GetTweens()
            .To<engine::Vec3>(
                child, [&child] { return child.LocalPosition(); },
                [&child](engine::Vec3 v) { child.SetLocalPosition(v); }, {10, 10, 0}, 2)
            .SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine);
      }
    }
  }
  state.counters["nodes"] = static_cast<double>(world.NodeCount());
  state.counters["tweens"] = static_cast<double>(world.GetTweens().ActiveCount());
  for (auto _ : state) app.Step();
}
BENCHMARK(BM_FrameWithTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
