/*
 * Checks the easing curves on their own, then drives tweens by whole frames of 0.05 s and compares
 * the value they write with the one worked out by hand. A tween reads its start through a getter
 * and writes each step through a setter, so the tests see its progress in a plain variable. Linear
 * easing keeps the expected values simple fractions of the end value.
 */
#include <gtest/gtest.h>

#include "tests/support/case_names.h"

#include "engine/core/ease.h"
#include "engine/core/world.h"
#include "tests/support/headless_app.h"

namespace {

using engine::Ease;
using engine::LoopType;

struct TweenTest : ::testing::Test {
  testing_support::HeadlessApp app{[] {
    engine::HeadlessConfig c;
    c.frameStep = 0.05f;
    return c;
  }()};
  engine::Node& target = app.World().CreateNode("target");
  float value = 0;
  // The tween starts from whatever value holds at the time, so a second call in one test continues
  // from where the first left it. The returned reference lets the caller chain ease, delay, loops
  // and callback.
  engine::Tween& Animate(float end, float seconds) {
    return app.World().GetTweens().To<float>(
        target, [this] { return value; }, [this](float v) { value = v; }, end, seconds);
  }
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, so it relies on Linear being the first curve and InOutBounce the
  // last; a curve added outside that range would go untested.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_FLOAT_EQ(engine::EaseValue(static_cast<Ease>(e), 0), 0) << e;
    EXPECT_FLOAT_EQ(engine::EaseValue(static_cast<Ease>(e), 1), 1) << e;
  }
  EXPECT_FLOAT_EQ(engine::EaseValue(Ease::Linear, 0.25f), 0.25f);
  EXPECT_FLOAT_EQ(engine::EaseValue(Ease::InQuad, 0.5f), 0.25f);
  // Out-quad mirrors in-quad: 1 - (1 - 0.5)^2 = 0.75.
  EXPECT_FLOAT_EQ(engine::EaseValue(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.7f), 1.0f) << "out-back overshoots";
  EXPECT_LT(engine::EaseValue(Ease::InBack, 0.2f), 0.0f) << "in-back pulls back first";
}

struct LoopCase {
  const char* name;
  // Seconds before the first loop begins. With 0.5 s of delay, 20 frames (1 s) leave half a loop
  // played, so the value is 5.
  float delay;
  int loops;
  LoopType type;
  int frames;         // at 0.05 s a frame
  float expected;     // value after those frames (start 0, end 10, 1 s a loop)
  bool bCompleted;
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, EndValues) {
  const LoopCase& c = GetParam();
  bool bCompleted = false;
  Animate(10, 1).SetEase(Ease::Linear).SetDelay(c.delay).SetLoops(c.loops, c.type).OnComplete([&] {
    bCompleted = true;
  });
  app.Frames(c.frames);
  EXPECT_NEAR(value, c.expected, 1e-3) << c.name;
  EXPECT_EQ(bCompleted, c.bCompleted) << c.name;
}

// At 25 frames (1.25 s) the second loop is a quarter done: Restart gives 2.5, while Yoyo runs back
// from 10 to 7.5. Incremental starts each loop where the last one ended, so three loops reach 30.
// Forever after 110 frames (5.5 s) is halfway through its sixth loop, at 5.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenLoops,
    ::testing::Values(LoopCase{"half way", 0, 1, LoopType::Restart, 10, 5, false},
                      LoopCase{"done", 0, 1, LoopType::Restart, 20, 10, true},
                      LoopCase{"long after", 0, 1, LoopType::Restart, 40, 10, true},
                      LoopCase{"delay holds the start", 0.5f, 1, LoopType::Restart, 10, 0, false},
                      LoopCase{"delay then half", 0.5f, 1, LoopType::Restart, 20, 5, false},
                      LoopCase{"restart second loop", 0, 2, LoopType::Restart, 25, 2.5f, false},
                      LoopCase{"restart two loops end", 0, 2, LoopType::Restart, 40, 10, true},
                      LoopCase{"yoyo going back", 0, 2, LoopType::Yoyo, 25, 7.5f, false},
                      LoopCase{"yoyo even ends at start", 0, 2, LoopType::Yoyo, 40, 0, true},
                      LoopCase{"yoyo odd ends at end", 0, 3, LoopType::Yoyo, 60, 10, true},
                      LoopCase{"incremental adds up", 0, 3, LoopType::Incremental, 60, 30, true},
                      LoopCase{"forever never completes", 0, engine::Tween::kForever, LoopType::Restart, 110, 5,
                               false}),
    testing_support::CaseName());

TEST_F(TweenTest, KillStopsWhereItStandsCompleteJumpsToTheEnd) {
  int completions = 0;
  Animate(10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  app.Frames(10);
  EXPECT_EQ(app.World().GetTweens().Kill(target), 1);
  app.Frames(10);
  // Ten frames are 0.5 s, half of the way to 10. The ten frames after Kill would have finished the
  // tween had it lived.
  EXPECT_NEAR(value, 5, 1e-3);
  EXPECT_EQ(completions, 0);

  Animate(20, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++completions; });
  app.Frames(5);
  EXPECT_TRUE(app.World().GetTweens().IsTweening(target));
  EXPECT_EQ(app.World().GetTweens().Complete(target), 1);
  // This tween started at 5, and an odd number of yoyo loops finishes at the end value, so
  // Complete lands on 20. Unlike Kill, it also runs the completion callback.
  EXPECT_FLOAT_EQ(value, 20);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(app.World().GetTweens().IsTweening(target));
}

TEST_F(TweenTest, UnscaledTweenIgnoresTimeScale) {
  app.World().GetClock().timeScale = 0;
  Animate(10, 1).SetEase(Ease::Linear).SetUnscaled();
  app.Frames(10);
  EXPECT_NEAR(value, 5, 1e-3);
}

TEST_F(TweenTest, TweenOnDestroyedTargetEndsQuietly) {
  bool bCompleted = false;
  auto& doomed = app.World().CreateNode("doomed");
  // Keeps the last written position in a local, because the node must not be read once it is
  // destroyed. The callbacks hold a reference to that node too, so the tween has to end without
  // calling them again.
  engine::Vec3 seen;
  app.World().GetTweens().To<engine::Vec3>(
      doomed, [&] { return doomed.LocalPosition(); },
      [&](engine::Vec3 v) {
        doomed.SetLocalPosition(v);
        seen = v;
      },
      {4, 4, 0}, 1).OnComplete([&] { bCompleted = true; });
  app.Frames(5);
  doomed.Destroy();
  // 30 frames are 1.5 s, longer than the whole tween, so one that survived would have completed
  // and brought seen.x to 4.
  app.Frames(30);
  EXPECT_FALSE(bCompleted);
  EXPECT_EQ(app.World().GetTweens().ActiveCount(), 0u);
  EXPECT_LT(seen.x, 4);
}

}  // namespace
