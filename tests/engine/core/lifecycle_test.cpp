/*
 * Tests when nodes and their behaviours are created, enabled, updated and destroyed, and how nodes
 * are found, moved between parents and carried across scene loads. A recording behaviour writes
 * each callback into a journal that the fixture owns and reaches through a global pointer. The
 * tests change nodes between frames of a headless app and compare the journal or the world after
 * the frames have run. Destruction and requested scene loads wait for the end of a frame, so their
 * effects are checked only after another frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "tests/support/headless_app.h"

namespace {

// Set only between SetUp and TearDown, and written through without a null check. The tests that
// add a Recorder therefore destroy its node before they end.
std::vector<std::string>* journal = nullptr;

class Recorder : public engine::Behaviour {
 public:
  explicit Recorder(std::string name) : label(std::move(name)) {}
  std::string label;

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* what) { journal->push_back(label + ":" + what); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &events; }
  void TearDown() override { journal = nullptr; }
  std::vector<std::string> events;
  testing_support::HeadlessApp app;
};

TEST_F(LifecycleTest, CallbacksRunInOrderAndStartOnlyOnce) {
  auto& node = app.World().CreateNode("a");
  node.AddComponent<Recorder>("a");
  app.Frames(2);
  node.SetActive(false);
  app.Frames(1);
  node.SetActive(true);
  app.Frames(1);
  engine::Handle<engine::Node> handle(node);
  node.Destroy();
  EXPECT_TRUE(handle) << "destruction waits for the end of the frame";
  EXPECT_EQ(events.back(), "a:update");
  // This frame still updates the node before disabling and destroying it, which is why the
  // expected list ends in update, disable, destroy. Start does not come a second time after the
  // node was enabled again.
  app.Frames(1);
  EXPECT_FALSE(handle);
  EXPECT_EQ(events, (std::vector<std::string>{"a:create", "a:enable", "a:start", "a:update", "a:update", "a:disable",
                                             "a:enable", "a:update", "a:update", "a:disable", "a:destroy"}));
  EXPECT_EQ(app.World().FindByName("a"), nullptr);
}

TEST_F(LifecycleTest, InactiveParentKeepsChildrenDisabledAndDestroyTakesSubtree) {
  auto& parent = app.World().CreateNode("parent");
  auto& child = parent.CreateChild("child");
  parent.SetActive(false);
  child.AddComponent<Recorder>("c");
  EXPECT_FALSE(child.ActiveInHierarchy());
  app.Frames(1);
  // Under an inactive parent the component is created but neither enabled nor started, even after
  // a frame.
  EXPECT_EQ(events, (std::vector<std::string>{"c:create"}));

  engine::Handle<engine::Node> childHandle(child);
  parent.Destroy();
  app.Frames(1);
  EXPECT_FALSE(childHandle);
  EXPECT_EQ(events.back(), "c:destroy");
}

TEST_F(LifecycleTest, HierarchyOrderAndLookups) {
  auto& root = app.World().CreateNode("root");
  auto& a = root.CreateChild("a");
  auto& b = root.CreateChild("b");
  b.SetTag("marked");
  a.CreateChild("deep");
  b.SetAsFirstSibling();
  EXPECT_EQ(root.Child(0), &b);
  EXPECT_EQ(a.ChildIndex(), 1);
  EXPECT_EQ(root.Find("a/deep"), a.Child(0));
  EXPECT_EQ(app.World().FindByTag("marked"), &b);
  b.SetActive(false);
  EXPECT_EQ(app.World().FindByTag("marked"), nullptr) << "name and tag lookups see active nodes only";

  root.SetLocalPosition({10, 0});
  root.SetLocalScale({2, 2, 1});
  a.SetLocalPosition({1, 1});
  // The parent's scale applies before its position: 10 + 2 * 1 = 12 and 0 + 2 * 1 = 2.
  EXPECT_EQ(a.Position(), (engine::Vec3{12, 2, 0}));
  EXPECT_EQ(a.WorldScale().x, 2);
  // Passing true keeps the place in the world, so the local scale takes over the factor 2 of the
  // lost parent.
  a.SetParent(nullptr, true);
  EXPECT_EQ(a.Position(), (engine::Vec3{12, 2, 0}));
  EXPECT_EQ(a.LocalScale().x, 2);
}

TEST_F(LifecycleTest, SceneLoadHappensAtEndOfFrameAndKeepsSurvivors) {
  auto& world = app.World();
  int builtB = 0;
  world.Scenes().Register("A", [](engine::World& w) { w.CreateNode("fromA"); });
  world.Scenes().Register("B", [&](engine::World& w) {
    ++builtB;
    w.CreateNode("fromB");
  });
  world.LoadSceneNow("A");
  // Created after scene A is loaded, so that it is present when the load of B clears the old
  // scene.
  auto& keeper = world.CreateNode("keeper");
  keeper.CreateChild("inside").KeepAcrossLoads();
  EXPECT_TRUE(keeper.KeptAcrossLoads()) << "marking a child marks its root";

  class Loader : public engine::Behaviour {
   protected:
    void OnUpdate() override {
      // The Loader survives the load, so without this flag it would ask for B again on each later
      // update.
      if (!bAsked) GetWorld().LoadScene("B");
      bAsked = true;
      bSawOldSceneAfterRequest = GetWorld().FindByName("fromA") != nullptr;
    }

   public:
    bool bAsked = false;
    bool bSawOldSceneAfterRequest = false;
  };
  auto& loader = keeper.AddComponent<Loader>();
  app.Frames(1);
  // Reading the Loader after the load is valid only because its node was kept.
  EXPECT_TRUE(loader.bSawOldSceneAfterRequest);
  EXPECT_EQ(world.ActiveSceneName(), "B");
  EXPECT_EQ(builtB, 1);
  EXPECT_EQ(world.FindByName("fromA"), nullptr);
  EXPECT_NE(world.FindByName("fromB"), nullptr);
  EXPECT_NE(world.FindByName("keeper"), nullptr);
}

}  // namespace
