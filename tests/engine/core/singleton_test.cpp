/*
 * Checks that Instance() gives one manager, keeps it through a scene load and adopts one already
 * placed in the scene. Instance() takes no world, so each test builds its app before calling it.
 */
#include <gtest/gtest.h>

#include "engine/core/singleton.h"
#include "tests/support/headless_app.h"

namespace {

class SampleManager : public engine::Singleton<SampleManager> {
 public:
  int created = 0;

 protected:
  void OnSingletonCreate() override { ++created; }
};

TEST(SingletonTest, SameInstanceAcrossSceneLoadsAndNamedAfterType) {
  testing_support::HeadlessApp app;
  auto& world = app.World();
  world.Scenes().Register("One", [](engine::World& w) { w.CreateNode("one"); });
  world.Scenes().Register("Two", [](engine::World& w) { w.CreateNode("two"); });
  world.LoadSceneNow("One");

  SampleManager& first = SampleManager::Instance();
  EXPECT_EQ(&SampleManager::Instance(), &first);
  EXPECT_EQ(first.GetNode().Name(), "SampleManager");
  // The frame after this lets the requested load run; without it the checks below could pass with
  // the first scene still loaded.
  world.LoadScene("Two");
  app.Frames(1);
  EXPECT_EQ(&SampleManager::Instance(), &first);
  EXPECT_EQ(first.created, 1);
}

TEST(SingletonTest, FindsAnInstancePlacedInTheScene) {
  testing_support::HeadlessApp app;
  auto& placed = app.World().CreateNode("placed").AddComponent<SampleManager>();
  EXPECT_EQ(&SampleManager::Instance(), &placed);
  EXPECT_TRUE(placed.GetNode().KeptAcrossLoads());
}

}  // namespace
