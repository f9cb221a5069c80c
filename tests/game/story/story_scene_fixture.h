#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "game/services/sign_in.h"
#include "tests/support/headless_app.h"

namespace story_testing {

// A games service that answers at once as told and counts what it was asked.
struct ScriptedSignIn : pixeltale::SignIn {
  bool bSignInSucceeds = true;
  bool bLoadSucceeds = true;
  int signIns = 0;
  int loads = 0;

  bool IsAvailable() const override { return true; }
  void AuthenticateUser(Callback callback) override {
    ++signIns;
    if (callback) callback(bSignInSucceeds);
  }
  void LoadFromCloud(Callback callback) override {
    ++loads;
    if (callback) callback(bLoadSucceeds);
  }
};

// A small headless world with 0.05 s frames in which every scene of the game exists as an empty
// one, so that the controllers under test can be placed in a scene of the right name and lead on.
struct StorySceneTest : ::testing::Test {
  testing_support::HeadlessApp app{[] {
    engine::HeadlessConfig c;
    c.width = 360;
    c.height = 640;
    c.frameStep = 0.05f;
    return c;
  }()};
  ScriptedSignIn service;

  StorySceneTest();
  ~StorySceneTest() override { pixeltale::SignIn::Install(nullptr); }
  engine::World& World() { return app.World(); }
  // Enters the empty scene `name`, in which the test then builds what it needs.
  void Enter(const std::string& name);
  void Seconds(float seconds) { app.Frames(static_cast<int>(seconds / 0.05f + 0.5f)); }
  const std::string& Scene() { return World().ActiveSceneName(); }
  // A disabled timeline waiting for its "Start" trigger, as the story scenes hand it over.
  static engine::Animator& AddWaitingTimeline(engine::Node& node);
};

}  // namespace story_testing
