/*
 * Runs the ending scenes on simulated time: the cover fades out, the timeline plays, and
 * MovePrevScene leads back to an episode. GameManager's PrevSceneName decides which one, so it is
 * set before the scene is built.
 */
#include "game/story/animation_event.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/state/game_manager.h"
#include "game/story/ending.h"
#include "tests/game/story/story_scene_fixture.h"

namespace {

struct EndingTest : story_testing::StorySceneTest {
  engine::UiImage* cover = nullptr;
  engine::Animator* animator = nullptr;
  pixeltale::AnimationEvent* events = nullptr;

  // Ending and AnimationEvent share one cover image, so the opening and closing fades act on the
  // same object. The cover starts opaque white.
  void Build(const std::string& name) {
    Enter(name);
    engine::Node& coverNode = World().CreateNode("Fade");
    coverNode.AddComponent<engine::UiRect>();
    cover = &coverNode.AddComponent<engine::UiImage>();
    cover->color = engine::Color::White();
    engine::Node& timeline = World().CreateNode("Timeline");
    animator = &AddWaitingTimeline(timeline);
    events = &timeline.AddComponent<pixeltale::AnimationEvent>();
    events->_fadeImage = cover;
    auto& ending = World().CreateNode(name).AddComponent<pixeltale::Ending>();
    ending.fadeImage = cover;
    ending.animator = animator;
  }
};

TEST_F(EndingTest, AnEndingFadesInPlaysAndReturnsToTheEpisodeItCameFrom) {
  auto& game = pixeltale::GameManager::Instance();
  game.PrevSceneName = "Chapter2_6";
  Build("Ending2");
  Seconds(0.55f);
  EXPECT_FLOAT_EQ(cover->color.a, 0);
  EXPECT_TRUE(animator->IsInState("Play"));
  events->MovePrevScene();
  // A repeated call must neither restart nor shorten the move, which still ends between 0.45 and
  // 0.55 seconds after the first.
  events->MovePrevScene();
  Seconds(0.45f);
  EXPECT_EQ(Scene(), "Ending2");
  Seconds(0.1f);
  EXPECT_EQ(Scene(), "Chapter2_6");
  EXPECT_EQ(game.PrevSceneName, "Ending2");
}

TEST_F(EndingTest, AnEndingOpenedWithoutAnEpisodeReturnsToItsStoryPartsLastOne) {
  // Neither value names an episode, so both fall back to Chapter1_7.
  for (const char* previous : {"", "Ending"}) {
    SCOPED_TRACE(previous);
    pixeltale::GameManager::Instance().PrevSceneName = previous;
    Build("Ending");
    Seconds(0.6f);
    events->MovePrevScene();
    Seconds(0.55f);
    EXPECT_EQ(Scene(), "Chapter1_7");
    EXPECT_EQ(pixeltale::GameManager::Instance().PrevSceneName, "Ending");
  }
}

}  // namespace
