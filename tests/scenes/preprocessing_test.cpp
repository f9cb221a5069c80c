/*
 * Checks where Preprocessing leads, depending on what earlier runs left behind. Each test prepares
 * preferences or a progress file before loading the scene, then reads the active scene's name a
 * few frames later. With nothing stored, it waits at the terms.
 */
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "game/state/preprocessing.h"
#include "game/state/user_database.h"
#include "scenes/register_scenes.h"
#include "tests/support/headless_app.h"

namespace {

struct RoutingTest : ::testing::Test {
  RoutingTest() {
    pixeltale::RegisterScenes(app.World());
    // The folder setting is static and outlasts a fixture, so each fixture points it at its own
    // app's folder.
    pixeltale::UserDatabase::SetDataFolder(app.data.Path());
  }
  engine::Preferences& Prefs() { return app.World().GetServices().preferences; }
  testing_support::HeadlessApp app;
};

TEST_F(RoutingTest, FirstStartAsksForTheTermsThenPlaysTheLongIntro) {
  app.World().LoadSceneNow("Preprocessing");
  app.Frames(2);
  EXPECT_EQ(app.World().ActiveSceneName(), "Preprocessing");
  auto* routing = app.World().FindByType<pixeltale::Preprocessing>();
  ASSERT_NE(routing, nullptr);
  ASSERT_TRUE(routing->termsOfService);
  EXPECT_TRUE(routing->termsOfService->ActiveSelf());
  // Calls the handler directly, without a tap; the scene change shows one frame later.
  routing->AcceptTermsButton();
  app.Frames(1);
  EXPECT_EQ(app.World().ActiveSceneName(), "Intro1");
  EXPECT_EQ(Prefs().GetInt("TermsOfService", -1), 0);
  EXPECT_EQ(Prefs().GetInt("Intro", -1), 0);
}

TEST_F(RoutingTest, LaterStartsGoStraightToTheShortIntro) {
  Prefs().SetInt("TermsOfService", 0);
  Prefs().SetInt("Intro", 1);
  app.World().LoadSceneNow("Preprocessing");
  app.Frames(2);
  EXPECT_EQ(app.World().ActiveSceneName(), "Intro2");
}

TEST_F(RoutingTest, AnExistingProgressFileSkipsTheTerms) {
  pixeltale::UserDatabase::LoadUserData();
  // The written file is this test's only trace of an earlier start, so a failed save must stop it.
  ASSERT_TRUE(pixeltale::UserDatabase::SaveUserData(false));
  app.World().LoadSceneNow("Preprocessing");
  app.Frames(2);
  EXPECT_EQ(app.World().ActiveSceneName(), "Intro1");
}

}  // namespace
