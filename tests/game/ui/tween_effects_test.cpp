#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/tween_effects.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::TweenFadeEffect;
using pixeltale::TweenLocalPostionYEffect;
using pixeltale::TweenRotationEffect;

constexpr int kFramesPerSecond = 60;

struct TweenEffectsTest : ::testing::Test {
  engine::Node& Object() {
    engine::Node& node = app.World().CreateNode("Effect");
    node.AddComponent<engine::UiImage>();
    return node;
  }
  // The value after `seconds`, counted from the frame the effect started on.
  float After(float seconds, const std::function<float()>& value) {
    app.Frames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
    return value();
  }
  testing_support::HeadlessApp app;
};

// Where each effect stands at moments of its loop: the start, the turn, the way back.
TEST_F(TweenEffectsTest, LoopsReachTheirValuesOnTime) {
  struct Case {
    std::string name;
    std::function<std::function<float()>(engine::Node&)> attach;
    std::vector<std::pair<float, float>> moments;  // seconds since the last moment, value
    float perFrame;                                 // how far it moves in a frame: the tolerance
  };
  const Case cases[] = {
      {"blink: 0.5 s pause, two passes of 0.25 s",
       [](engine::Node& node) {
         auto& blink = node.AddComponent<TweenFadeEffect>();
         blink.bRandom = false;
         blink.duration = 0.25f;
         blink.interval = 0.5f;
         blink.startAlpha = 0.2f;
         blink.endAlpha = 1;
         auto* image = node.GetComponent<engine::UiImage>();
         return [image] { return image->color.a; };
       },
       {{0.4f, 0.2f}, {0.35f, 1}, {0.25f, 0.2f}, {0.4f, 0.2f}, {0.35f, 1}},
       0.06f},
      {"bob: yoyo from 10 to 30 in 1 s",
       [](engine::Node& node) {
         auto& bob = node.AddComponent<TweenLocalPostionYEffect>();
         bob.startPosY = 10;
         bob.endPosY = 30;
         return [&node] { return node.LocalPosition().y; };
       },
       {{0.5f, 20}, {0.5f, 30}, {0.5f, 20}, {0.5f, 10}},
       0.4f},
      {"spin: 90 degrees a second, going on",
       [](engine::Node& node) {
         auto& spin = node.AddComponent<TweenRotationEffect>();
         spin.startAngle = 45;
         spin.addAngle = 90;
         return [&node] { return node.LocalRotation(); };
       },
       {{0.5f, 90}, {0.5f, 135}, {1, 225}},
       1.6f},
  };
  for (const Case& c : cases) {
    engine::Node& node = Object();
    auto value = c.attach(node);
    app.Frames(1);
    for (auto [seconds, expected] : c.moments) EXPECT_NEAR(After(seconds, value), expected, c.perFrame) << c.name << " at +" << seconds;
  }
}

TEST_F(TweenEffectsTest, ShowingAgainRestartsFromTheStart) {
  engine::Node& node = Object();
  auto& bob = node.AddComponent<TweenLocalPostionYEffect>();
  bob.startPosY = 0;
  bob.endPosY = 100;
  app.Frames(30);
  node.SetActive(false);
  app.Frames(10);
  EXPECT_NEAR(node.LocalPosition().y, 50, 2) << "stopped where it was";
  node.SetActive(true);
  EXPECT_EQ(node.LocalPosition().y, 0);
}

// Random blinks pause 1 to 3 s and make 2 or 4 passes, always ending back at the start alpha.
TEST_F(TweenEffectsTest, RandomBlinkCyclesEndAtTheStartAlpha) {
  engine::Node& node = Object();
  auto& blink = node.AddComponent<TweenFadeEffect>();
  blink.duration = 0.1f;
  blink.startAlpha = 0.3f;
  blink.endAlpha = 0.9f;
  auto* image = node.GetComponent<engine::UiImage>();
  int rises = 0;
  bool bHigh = false;
  float lowest = 1;
  for (int frame = 0; frame < 60 * kFramesPerSecond; ++frame) {
    app.Frames(1);
    lowest = std::min(lowest, image->color.a);
    if (!bHigh && image->color.a > 0.85f) ++rises;
    bHigh = image->color.a > 0.85f;
  }
  EXPECT_GE(lowest, 0.29f);
  // 60 s hold 15 to 30 cycles (1.2 to 3.4 s each), of one or two blinks.
  EXPECT_GE(rises, 15);
  EXPECT_LE(rises, 60);
}

}  // namespace
