/*
 * Prepares the world the story tests share, with the game's scene names registered as empty scenes
 * and the scripted service installed.
 */
#include "tests/game/story/story_scene_fixture.h"

#include "game/state/scene_names.h"

namespace story_testing {

StorySceneTest::StorySceneTest() {
  for (const char* name : pixeltale::scenes::kAll) World().Scenes().Register(name, [](engine::World&) {});
  pixeltale::SignIn::Install(&service);
}

engine::Animator& StorySceneTest::AddWaitingTimeline(engine::Node& node) {
  auto& animator = node.AddComponent<engine::Animator>();
  animator.AddState("Wait", nullptr);
  animator.AddState("Play", nullptr);
  animator.AddTransitionFromAny("Play").OnTrigger("Start");
  // Left disabled so that a test can see the controller switch it on.
  animator.SetEnabled(false);
  return animator;
}

void StorySceneTest::Enter(const std::string& name) { World().LoadSceneNow(name); }

}  // namespace story_testing
