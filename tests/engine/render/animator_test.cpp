/*
 * Builds a small state machine of three clips on a node with one child and steps it by quarter
 * seconds. Triggers, bools, integers and exit time move it between states, while the clips write
 * the child's position and active flag and push events into a list. The expected values depend on
 * the order inside a frame: the current clip advances and applies first, then a transition may
 * enter the next state at time 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "tests/support/headless_app.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::IntCompare;
using engine::Keyframe;
using engine::Vec3;

engine::HeadlessConfig QuarterSecondFrames() {
  engine::HeadlessConfig config;
  config.frameStep = 0.25f;
  return config;
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() : app(QuarterSecondFrames()) {
    auto& node = app.World().CreateNode("character");
    // The name must match the one the tracks use, since the clips address their target by it.
    arm = &node.CreateChild("Arm");
    animator = &node.AddComponent<Animator>();

    // The second argument makes the clip loop, so its event at time 0 fires on entry and again at
    // each wrap.
    auto idle = std::make_shared<AnimationClip>(1.0f, true);
    idle->Event(0, [this](engine::Node&) { events.push_back("idle loop"); });
    auto walk = std::make_shared<AnimationClip>(1.0f);
    walk->Position("Arm", {Keyframe<Vec3>{0, {0, 0, 0}}, Keyframe<Vec3>{1, {4, 0, 0}}});
    walk->Event(0.5f, [this](engine::Node& n) { events.push_back("step " + n.Name()); });
    auto jump = std::make_shared<AnimationClip>(0.5f);
    jump->Active("Arm", {Keyframe<bool>{0, false}, Keyframe<bool>{0.5f, true}});

    animator->AddState("Idle", idle);
    animator->AddState("Walk", walk);
    animator->AddState("Jump", jump);
    animator->AddTransition("Idle", "Walk").OnTrigger("Go");
    animator->AddTransition("Walk", "Idle").WhenBool("Stop", true);
    animator->AddTransitionFromAny("Jump").WhenInteger("Step", IntCompare::Equal, 2);
    animator->AddTransition("Jump", "Idle").AfterExitTime();
  }

  testing_support::HeadlessApp app;
  Animator* animator = nullptr;
  engine::Node* arm = nullptr;
  std::vector<std::string> events;
};

TEST_F(AnimatorTest, TriggersAreUsedUpAndClipsDriveTracksAndEvents) {
  app.Frames(1);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  animator->SetTrigger("Go");
  app.Frames(1);
  EXPECT_EQ(animator->CurrentState(), "Walk");
  app.Frames(2);  // 0.5 s into the walk
  // The frame that took the trigger entered Walk at time 0, so two frames give 0.5 s and 0.5 * 4 =
  // 2.
  EXPECT_FLOAT_EQ(arm->LocalPosition().x, 2);
  EXPECT_EQ(events.back(), "step character");

  animator->SetBool("Stop", true);
  app.Frames(1);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  // A bool keeps its value until it is set again, unlike a trigger, which the transition consumes.
  animator->SetBool("Stop", false);
  app.Frames(2);
  EXPECT_EQ(animator->CurrentState(), "Idle") << "the trigger was used by the first transition";
  // The frame that left Walk first advanced it to 0.75 s, and 0.75 * 4 = 3.
  EXPECT_FLOAT_EQ(arm->LocalPosition().x, 3) << "Idle has no arm track: the arm keeps its last walking pose";
}

TEST_F(AnimatorTest, IntegersLeadFromAnyStateAndExitTimeLeadsBack) {
  app.Frames(1);
  animator->SetInteger("Step", 2);
  app.Frames(1);
  EXPECT_EQ(animator->CurrentState(), "Jump");
  // The key at time 0 is applied in the same frame that enters the state.
  EXPECT_FALSE(arm->ActiveSelf());
  app.Frames(1);
  EXPECT_EQ(animator->CurrentState(), "Jump") << "a from-any transition does not restart its own state";
  app.Frames(1);  // reaches the end of the half-second clip
  EXPECT_EQ(animator->CurrentState(), "Idle");
  // The last key, at 0.5 s, is still applied before the exit to Idle; otherwise the arm would stay
  // hidden.
  EXPECT_TRUE(arm->ActiveSelf());
  app.Frames(1);
  EXPECT_EQ(animator->CurrentState(), "Jump") << "Step is still 2";
}

TEST_F(AnimatorTest, LoopsRepeatTheirEventsAndADisabledAnimatorWaitsWithItsParameters) {
  app.Frames(9);  // 2.25 s of Idle: entered at 0, passes 1 and 2
  EXPECT_EQ(events, (std::vector<std::string>(3, "idle loop")));

  animator->SetEnabled(false);
  animator->SetTrigger("Go");
  app.Frames(3);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  // The three disabled frames add no state time, and the trigger set meanwhile waits for the first
  // enabled frame.
  EXPECT_FLOAT_EQ(animator->StateTime(), 2.25f);
  animator->SetEnabled(true);
  app.Frames(1);
  EXPECT_EQ(animator->CurrentState(), "Walk");
}

}  // namespace
