/*
 * Runs coroutines and delayed calls on a behaviour in a headless app whose frames last 0.1 s, and
 * checks in which frame they resume, repeat or stop. The coroutines and callbacks report through
 * references to a test's locals, so those locals must outlive each frame that may still resume
 * them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "tests/support/headless_app.h"

namespace {

class Host : public engine::Behaviour {};

engine::Routine Waiter(std::vector<uint64_t>& marks, const engine::Clock& clock, bool bReal) {
  marks.push_back(clock.frameCount);
  if (bReal)
    co_await engine::WaitRealSeconds(1);
  else
    co_await engine::WaitSeconds(1);
  marks.push_back(clock.frameCount);
}

engine::Routine Child(int& steps) {
  ++steps;
  co_await engine::NextFrame();
  ++steps;
}

engine::Routine Parent(int& steps, bool& bDone) {
  co_await Child(steps);
  bDone = true;
}

struct RoutineTest : ::testing::Test {
  testing_support::HeadlessApp app{[] {
    engine::HeadlessConfig c;
    c.frameStep = 0.1f;
    return c;
  }()};
  // Declared after app, because its initializer needs the world to exist.
  Host& host = app.World().CreateNode("host").AddComponent<Host>();
};

TEST_F(RoutineTest, ScaledWaitsFollowTimeScaleRealWaitsDoNot) {
  app.World().GetClock().timeScale = 0.5f;
  std::vector<uint64_t> scaled, real;
  app.Frames(1);
  host.StartRoutine(Waiter(scaled, app.World().GetClock(), false));
  host.StartRoutine(Waiter(real, app.World().GetClock(), true));
  // Game time advances 0.1 * 0.5 = 0.05 s a frame, so 30 frames cover both waits.
  app.Frames(30);
  ASSERT_EQ(scaled.size(), 2u);
  ASSERT_EQ(real.size(), 2u);
  EXPECT_EQ(real[1] - real[0], 10u) << "1 s of real time at 0.1 s a frame";
  EXPECT_EQ(scaled[1] - scaled[0], 20u) << "1 s of game time at half speed";
}

TEST_F(RoutineTest, NestedRoutineAndStopping) {
  int steps = 0;
  bool bDone = false;
  host.StartRoutine(Parent(steps, bDone));
  EXPECT_EQ(steps, 1) << "a routine runs up to its first wait at once";
  app.Frames(1);
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(bDone);

  std::vector<uint64_t> marks;
  auto id = host.StartRoutine(Waiter(marks, app.World().GetClock(), false));
  host.StopRoutine(id);
  app.Frames(20);
  // The one mark was pushed inside StartRoutine, before the wait. Twenty frames are twice what the
  // wait needs, so a routine still alive would have added a second.
  EXPECT_EQ(marks.size(), 1u);

  host.StartRoutine(Waiter(marks, app.World().GetClock(), false));
  host.GetNode().SetActive(false);
  app.Frames(20);
  // One mark is left from the stopped routine and one comes from the start of this one; a third
  // would mean it resumed.
  EXPECT_EQ(marks.size(), 2u) << "a routine stops when its node leaves the active hierarchy";
}

TEST_F(RoutineTest, DelayedCallsRunOnceRepeatAndCancelTogether) {
  int once = 0, repeated = 0, cancelled = 0;
  host.CallLater(0.25f, [&] { ++once; });
  // The first argument is the delay before the first call, the second the gap between calls.
  host.CallRepeating(0.1f, 0.2f, [&] { ++repeated; });
  auto& other = app.World().CreateNode("other").AddComponent<Host>();
  other.CallLater(0.5f, [&] { ++cancelled; });
  other.CallLaterRealtime(0.5f, [&] { ++cancelled; });
  other.CancelAllCalls();
  app.Frames(10);  // 1.0 s
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeated, 5);  // 0.1, 0.3, 0.5, 0.7, 0.9
  EXPECT_EQ(cancelled, 0);
  host.GetNode().Destroy();
  app.Frames(10);
  EXPECT_EQ(repeated, 5) << "calls end with their behaviour";
}

}  // namespace
