/*
 * Runs the story's cut scene controllers frame by frame in an otherwise empty world and watches
 * the camera, the black cover, the timeline and the scene that follows. Build enters a scene and
 * repoints the fixture's camera, cover and animator, so the assertions read the scene built last.
 * Time moves in 0.05 s frames, and the scene changes are checked just before and just after they
 * are due, so an altered fade length shows up there.
 */
#include "game/story/cut_scene.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/state/game_manager.h"
#include "tests/game/story/story_scene_fixture.h"

namespace {

struct CutSceneTest : story_testing::StorySceneTest {
  engine::Camera* camera = nullptr;
  engine::UiImage* cover = nullptr;
  engine::Animator* animator = nullptr;

  // The scene `name` with a camera, a black cover and a disabled animator on the controller.
  template <typename Scene>
  Scene& Build(const std::string& name) {
    Enter(name);
    engine::Node& cameraNode = World().CreateNode("Main Camera");
    // The controller is handed the cover and the animator but no camera, so the tag is what marks
    // this node as the main one.
    cameraNode.SetTag("MainCamera");
    cameraNode.SetLocalPosition({0, 0, -10});
    camera = &cameraNode.AddComponent<engine::Camera>();
    camera->orthographicSize = 7.3f;
    engine::Node& coverNode = World().CreateNode("Fade");
    coverNode.AddComponent<engine::UiRect>();
    cover = &coverNode.AddComponent<engine::UiImage>();
    cover->color = engine::Color::Black();
    engine::Node& controller = World().CreateNode(name);
    animator = &AddWaitingTimeline(controller);
    auto& scene = controller.AddComponent<Scene>();
    scene._fadeImage = cover;
    scene.animator = animator;
    return scene;
  }
};

TEST_F(CutSceneTest, EachPlacesItsCameraFadesInAndStartsItsTimeline) {
  const float aspect = 360.0f / 640.0f;
  Build<pixeltale::CutScene1>("CutScene1");
  app.Frames(1);
  // At 360 x 640 the view's half width is 7.3 x 0.5625 = 4.10625, so the camera starts at 4.10625
  // - 5.475 = -1.36875.
  EXPECT_FLOAT_EQ(camera->GetNode().Position().x, 7.3f * aspect - 5.475f);
  EXPECT_FLOAT_EQ(camera->GetNode().Position().z, -10) << "y and z kept";
  EXPECT_FALSE(animator->Enabled());
  Seconds(0.55f);
  EXPECT_FLOAT_EQ(cover->color.a, 0);
  EXPECT_TRUE(animator->Enabled());
  EXPECT_TRUE(animator->IsInState("Play"));
  EXPECT_TRUE(cover->GetNode().ActiveSelf()) << "the first cut scene keeps its cover active";

  auto& second = Build<pixeltale::CutScene2>("CutScene2");
  app.Frames(1);
  // 8.4 - 4.10625 = 4.29375 puts the view's right edge at 8.4; the later move to the left ends at
  // the mirrored -4.29375.
  EXPECT_FLOAT_EQ(camera->GetNode().Position().x, 8.4f - 7.3f * aspect);
  Seconds(0.55f);
  EXPECT_FALSE(cover->GetNode().ActiveSelf()) << "the second puts its cover away";
  second.MoveCameraPosToLeft(1);
  Seconds(1);
  EXPECT_FLOAT_EQ(camera->GetNode().Position().x, 7.3f * aspect - 8.4f);

  auto& third = Build<pixeltale::CutScene3>("CutScene3");
  Seconds(0.6f);
  third.MoveCameraPosToCenter(0.5f);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(camera->GetNode().Position().x, 0);
}

TEST_F(CutSceneTest, TheTimelineLeadsOnToTheNextEpisodeWithoutTouchingTheStoryState) {
  auto& game = pixeltale::GameManager::Instance();
  game.PrevSceneName = "Chapter1_1";
  game.DestSceneName = "Chapter1_4";
  auto& scene = Build<pixeltale::CutScene1>("CutScene1");
  Seconds(0.6f);
  scene.MoveCameraPosDown(1);
  Seconds(1);
  EXPECT_FLOAT_EQ(camera->GetNode().Position().y, -7.3f);
  scene.MoveNextScene();
  // A repeated call during the fade must neither restart it nor lead on twice: nine frames later
  // the scene is unchanged, and two more bring Chapter1_2.
  scene.MoveNextScene();
  Seconds(0.45f);
  EXPECT_EQ(Scene(), "CutScene1");
  Seconds(0.1f);
  EXPECT_EQ(Scene(), "Chapter1_2");
  EXPECT_EQ(game.PrevSceneName, "Chapter1_1");
  EXPECT_EQ(game.DestSceneName, "Chapter1_4");
}

TEST_F(CutSceneTest, SkippingGoesStraightToTheDestinationOrElseToTheNextEpisode) {
  struct Case {
    const char* destination;
    const char* expected;
  };
  for (const Case& c : {Case{"Chapter1_3", "Chapter1_3"}, Case{"", "Chapter1_2"}, Case{"Nowhere", "Chapter1_2"}}) {
    SCOPED_TRACE(c.destination);
    // The game manager outlives each round, so the destination is set anew before the scene is
    // built.
    pixeltale::GameManager::Instance().DestSceneName = c.destination;
    auto& scene = Build<pixeltale::CutScene1>("CutScene1");
    Seconds(0.6f);
    scene.SkipButton();
    // The timeline's own hand-over comes after the skip and must not replace its target: a skip to
    // Chapter1_3 still ends there, not in Chapter1_2.
    scene.MoveNextScene();
    Seconds(0.45f);
    EXPECT_EQ(Scene(), "CutScene1");
    Seconds(0.1f);
    EXPECT_EQ(Scene(), c.expected);
  }
}

}  // namespace
