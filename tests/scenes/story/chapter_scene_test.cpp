/*
 * Plays the story episodes through their scenes: entering from the hub, a neighbouring episode, a
 * puzzle or an ending, dragging the camera, leaving by the back key and skipping ahead. An episode
 * decides how to begin from GameManager's PrevSceneName and DestSceneName, together with the
 * entrance flags in the user data, so Enter sets the names before loading. The tests then step
 * frames until a condition holds, mostly PanelIsUp or bCameraMove, and check what is shown. Input
 * goes through the headless platform and is handled in the frames that follow.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/board/board_screen_rects.h"
#include "game/menus/dreamy.h"
#include "game/state/episodes.h"
#include "game/state/game_manager.h"
#include "game/state/user_database.h"
#include "game/story/big_map_popup.h"
#include "game/story/episodes/episode_chapter.h"
#include "game/ui/tween_effects.h"
#include "scenes/register_scenes.h"
#include "scenes/story/art/story_art.h"
#include "scenes/story/chapter_casts.h"
#include "tests/scenes/menus/menu_test_support.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::EpisodeChapter;
using pixeltale::GameManager;
using pixeltale::UserDatabase;

// User data and GameManager are shared by the tests and reset here. "Intro" at 3 means the first
// run is over, so no pointing hand gets in the way unless a test sets it to 2.
struct ChapterSceneTest : ::testing::Test {
  ChapterSceneTest() {
    pixeltale::RegisterScenes(app.World());
    UserDatabase::SetDataFolder(app.data.Path());
    UserDatabase::GetUserData() = UserDatabase::CreateDefaultUserData();
    app.World().GetServices().preferences.SetInt("Intro", 3);
    auto& game = GameManager::Instance();
    game.ClearKeys.clear();
    game.ImageKey = 0;
  }
  EpisodeChapter& Enter(const std::string& scene, const std::string& prev, const std::string& dest, int frames = 1) {
    // The scene reads these as it starts, so setting them after the load would be too late. When
    // prev is not the scene just left, the test is pretending the player came from there.
    auto& game = GameManager::Instance();
    game.PrevSceneName = prev;
    game.DestSceneName = dest;
    app.World().LoadSceneNow(scene);
    app.Frames(frames);
    return *app.World().FindByType<EpisodeChapter>();
  }
  // Runs frames until `done` or `most` frames have passed.
  void Until(const std::function<bool()>& done, int most) {
    // The condition is checked before each frame, so one that already holds costs no frames.
    // Running out of frames is silent, and callers check the condition again afterwards.
    for (int i = 0; i < most && !done(); ++i) app.Frames(1);
  }
  // A failed ASSERT here leaves only this helper, and the calling test goes on to its next line.
  void WaitForScene(const std::string& scene, int most) {
    Until([&] { return app.World().ActiveSceneName() == scene; }, most);
    ASSERT_EQ(app.World().ActiveSceneName(), scene);
  }
  void Key() {
    app.platform.Next([](engine::Input& input) { input.KeyChange(engine::Key::Escape, true); });
    // The release is queued ahead for a later frame, so the key is seen as held first. The three
    // frames below carry both events.
    app.platform.At(app.platform.FrameNumber() + 2, [](engine::Input& input) { input.KeyChange(engine::Key::Escape, false); });
    app.Frames(3);
  }
  float CameraX() { return engine::Camera::Main(app.World())->GetNode().Position().x; }
  bool Shown(const engine::Node* node) { return node && node->ActiveInHierarchy(); }
  testing_support::HeadlessApp app;
};

TEST_F(ChapterSceneTest, BackFromAPuzzleThePictureIsOpenAtOnceWithoutBannerAndThePanelFollowsItsClosing) {
  GameManager::Instance().ImageKey = 10002;
  EpisodeChapter& chapter = Enter("Chapter1_2", "Ingame", "Chapter1_2", 2);
  ASSERT_TRUE(Shown(&chapter.bigMapPopup->GetNode()));
  app.Frames(60);
  EXPECT_FALSE(Shown(chapter._title.Get()));
  EXPECT_FALSE(chapter.PanelIsUp()) << "the panel waits for the picture to close";
  EXPECT_EQ(GameManager::Instance().PrevSceneName, "Chapter1_2");
  // The picture's episode has its own resting place for the camera, and no entrance moves it
  // there.
  EXPECT_FLOAT_EQ(CameraX(), 1.99f) << "resting where the player left it";
  chapter.bigMapPopup->CloseButton();
  Until([&] { return chapter.PanelIsUp(); }, 90);
  EXPECT_TRUE(chapter.PanelIsUp());
  // The flag at index 1 belongs to the second episode. True means its entrance is still to come,
  // and coming back from a puzzle must not use it up.
  EXPECT_TRUE(UserDatabase::GetUserData().chapterEntranceAnimList[1]) << "no entrance was played";
}

TEST_F(ChapterSceneTest, BackFromAnEndingTheSceneFadesInFromWhiteAndGreetsOnlyAfterTheSecond) {
  EpisodeChapter& chapter = Enter("Chapter1_7", "Ending", "Chapter1_7");
  // Copied after a single frame, while the cover is still close to its starting colour.
  const engine::Color cover = chapter._fadeImage->color;
  EXPECT_FLOAT_EQ(cover.r, 1);
  EXPECT_FLOAT_EQ(cover.b, 1);
  Until([&] { return chapter.PanelIsUp(); }, 90);
  EXPECT_TRUE(chapter.PanelIsUp()) << "the panel comes back on its own";
  EXPECT_FALSE(Shown(chapter._title.Get()));

  // The second ending leads to the other outcome: after 40 frames the cover is gone and the title
  // greets the player.
  EpisodeChapter& later = Enter("Chapter2_6", "Ending2", "Chapter2_6", 40);
  EXPECT_FLOAT_EQ(later._fadeImage->color.a, 0);
  ASSERT_TRUE(Shown(later._title.Get()));
  EXPECT_EQ(later._title->Child(1)->GetComponent<engine::Label>()->text, "Dream Keeper");
}

TEST_F(ChapterSceneTest, TheBackKeyLeavesOnlyFromTheRestingSceneWithNoMenuOpen) {
  EpisodeChapter& chapter = Enter("Chapter1_1", "Chapter1_2", "Chapter1_1", 10);
  Key();
  app.Frames(40);
  EXPECT_EQ(app.World().ActiveSceneName(), "Chapter1_1") << "the panel is not up yet";
  Until([&] { return chapter.PanelIsUp(); }, 120);
  ASSERT_TRUE(chapter.PanelIsUp());
  auto* menu = chapter._dreamy->GetComponent<pixeltale::Dreamy>();
  // With a menu open the key closes that menu and must not reach the episode as well.
  menu->Open({});
  app.Frames(2);
  Key();
  app.Frames(40);
  EXPECT_EQ(app.World().ActiveSceneName(), "Chapter1_1") << "the story menu took the key";
  // Gives the menu time to finish closing, so that the next press belongs to the episode.
  app.Frames(30);
  Key();
  WaitForScene("Main", 60);
  EXPECT_EQ(GameManager::Instance().PrevSceneName, "");
}

TEST_F(ChapterSceneTest, OneFingerDragsTheCameraAlongTheBackgroundButNotFromAButtonOrWithTwoFingers) {
  // Marks the third episode's entrance as already played.
  UserDatabase::GetUserData().chapterEntranceAnimList[2] = false;
  EpisodeChapter& chapter = Enter("Chapter1_3", "Chapter1_2", "Chapter1_3");
  Until([&] { return chapter.bCameraMove; }, 200);
  ASSERT_TRUE(chapter.bCameraMove);
  app.Frames(30);
  const float rest = CameraX();
  // Moves finger 0 in four equal steps, one frame each, because the camera follows the change
  // between frames. A drag of -100 from x 540 passes 515, 490, 465 and 440.
  auto drag = [&](engine::Vec2 from, float dx) {
    app.platform.Next([from](engine::Input& input) { input.FingerDown(0, from); });
    app.Frames(1);
    for (int step = 1; step <= 4; ++step) {
      engine::Vec2 at{from.x + dx * step / 4, from.y};
      app.platform.Next([at](engine::Input& input) { input.FingerMove(0, at); });
      app.Frames(1);
    }
    engine::Vec2 end{from.x + dx, from.y};
    app.platform.Next([end](engine::Input& input) { input.FingerUp(0, end); });
    app.Frames(2);
  };
  drag({540, 300}, -100);
  EXPECT_NEAR(CameraX(), rest + 1, 1e-3f) << "0.01 units a pixel, against the finger";
  // At 0.01 units a pixel this asks for 20 units to the left, far more than the range holds, so
  // the camera stops at its left end.
  drag({540, 300}, 2000);
  EXPECT_NEAR(CameraX(), chapter.CameraRange().left, 1e-3f) << "held at the background's end";

  const float before = CameraX();
  const auto* toggle = chapter._optionToggle->GetNode().GetComponent<engine::UiRect>();
  engine::Vec2 onButton = toggle->LocalToScreen().Apply(toggle->LocalRect().Center());
  // Dragging left would carry the camera 3 units right, away from the end it rests on, so the
  // limit cannot hide a wrong move.
  drag(onButton, -300);
  EXPECT_FLOAT_EQ(CameraX(), before) << "a drag from a button is the button's";

  // Both fingers go down in the same frame, so there is no moment in which one alone could start a
  // drag.
  app.platform.Next([](engine::Input& input) {
    input.FingerDown(0, {400, 300});
    input.FingerDown(1, {700, 300});
  });
  app.Frames(1);
  app.platform.Next([](engine::Input& input) {
    input.FingerMove(0, {100, 300});
    input.FingerMove(1, {400, 300});
  });
  app.Frames(2);
  EXPECT_FLOAT_EQ(CameraX(), before) << "two fingers never move it";
}

TEST_F(ChapterSceneTest, ChosenInTheHubTheThirdEpisodeIsReachedByWalkingThroughTheFirstTwo) {
  // With a destination beyond this episode, the scene plays through by itself and offers the skip
  // button on the way.
  Enter("Chapter1_1", "Main", "Chapter1_3", 2);
  EXPECT_TRUE(Shown(app.World().FindByName("SkipButton")));
  WaitForScene("CutScene1", 300);
  EXPECT_EQ(GameManager::Instance().DestSceneName, "Chapter1_3");
  // The cut scene hands over to the next episode.
  app.Frames(2);
  // If the cut scene is still running, the test enters the next episode the way the cut scene
  // would, keeping the same destination. The same is done after the second one.
  if (app.World().ActiveSceneName() == "CutScene1") Enter("Chapter1_2", "CutScene1", "Chapter1_3", 2);
  WaitForScene("Chapter1_2", 600);
  EXPECT_TRUE(Shown(app.World().FindByName("SkipButton")));
  WaitForScene("CutScene2", 300);
  app.Frames(2);
  if (app.World().ActiveSceneName() == "CutScene2") Enter("Chapter1_3", "CutScene2", "Chapter1_3", 2);
  WaitForScene("Chapter1_3", 600);
  auto* chapter = app.World().FindByType<EpisodeChapter>();
  Until([&] { return Shown(chapter->_title.Get()); }, 60);
  EXPECT_TRUE(Shown(chapter->_title.Get())) << "the destination greets the player";
  Until([&] { return chapter->PanelIsUp(); }, 400);
  EXPECT_TRUE(chapter->PanelIsUp());
  // Only the destination's entrance counts as played. The two episodes walked through keep theirs
  // for a later visit.
  EXPECT_FALSE(UserDatabase::GetUserData().chapterEntranceAnimList[2]);
  EXPECT_TRUE(UserDatabase::GetUserData().chapterEntranceAnimList[0]) << "walking through is no entrance";
  EXPECT_TRUE(UserDatabase::GetUserData().chapterEntranceAnimList[1]);
}

TEST_F(ChapterSceneTest, TheFirstEpisodePointsAtItsPictureOnlyWhileTheFirstRunGuidesToIt) {
  auto& preferences = app.World().GetServices().preferences;
  // Of the four combinations only one shows the hand: guided and not yet solved.
  for (bool bGuided : {true, false})
    for (bool bSolved : {false, true}) {
      preferences.SetInt("Intro", bGuided ? 2 : 3);
      UserDatabase::GetUserData().FindMapData(10001)->bClear = bSolved;
      EpisodeChapter& chapter = Enter("Chapter1_1", "Chapter1_2", "Chapter1_1");
      Until([&] { return chapter.bCameraMove; }, 150);
      EXPECT_EQ(Shown(&chapter._fingerImage->GetNode()), bGuided && !bSolved) << bGuided << bSolved;
    }
}

// Drawn with the hand at either end of its bob and drawn without it, the texts of the card it
// points at read the same.
TEST_F(ChapterSceneTest, TheFirstRunHandPointsAtTheCardWithoutCoveringItsTexts) {
  app.World().GetServices().preferences.SetInt("Intro", 2);
  EpisodeChapter& chapter = Enter("Chapter1_1", "Chapter1_2", "Chapter1_1");
  Until([&] { return chapter.bCameraMove; }, 150);
  app.Frames(40);
  engine::UiImage& hand = *chapter._fingerImage;
  ASSERT_TRUE(Shown(&hand.GetNode()));
  // The bob and any running tween would change the hand between shots, so both are stopped and the
  // hand is made fully opaque at a fixed position.
  hand.GetNode().GetComponent<pixeltale::TweenLocalPostionYEffect>()->SetEnabled(false);
  app.World().GetTweens().Kill(hand);
  hand.color.a = 1;
  engine::Node& card = *app.World().FindByName("Stage10001");
  std::vector<engine::Rect> texts;
  for (const char* name : {"Number", "Size", "Progress"})
    texts.push_back(pixeltale::UiScreenRect(card.FindInSubtree(name)->GetComponentInChildren<engine::Label>()->GetUiRect()));
  auto render = [&] {
    // Drawing is switched on for one frame only, as the other checks need no pixels.
    app.platform.SetRendering(true);
    app.Frames(1);
    app.platform.SetRendering(false);
    return app.platform.Screen();
  };
  std::vector<engine::Image> withHand;
  // The two ends of the bob, 16.8 above and 4.8 below, in the hand's local units.
  for (float y : {120 * 0.14f, -120 * 0.04f}) {
    hand.GetNode().SetLocalPosition({0, y, 0});
    withHand.push_back(render());
  }
  hand.GetNode().SetActive(false);
  const engine::Image without = render();
  // Equal pixels inside the text rectangles prove that the hand does not touch them. The first
  // difference ends the test.
  for (const engine::Image& shot : withHand)
    for (const engine::Rect& text : texts)
      for (int y = static_cast<int>(text.y); y < static_cast<int>(text.YMax()); ++y)
        for (int x = static_cast<int>(text.x); x < static_cast<int>(text.XMax()); ++x)
          ASSERT_EQ(shot.GetPixel(x, y), without.GetPixel(x, y)) << "the hand covers (" << x << ", " << y << ")";
}

TEST_F(ChapterSceneTest, EveryPlaceTheCastsStandByIsInTheStoryArt) {
  const auto& resources = app.World().GetServices().resources;
  for (const auto& episode : pixeltale::Episodes())
    for (const auto& actor : pixeltale::chapter_casts::CastOf(episode.index).actors) {
      // An actor without a named spot has nothing to look up in the art.
      if (!actor.spot) continue;
      EXPECT_TRUE(pixeltale::story_art::Spot(episode.scene, actor.spot, resources)) << episode.scene << " " << actor.spot;
    }
}

TEST_F(ChapterSceneTest, TheSkipButtonGoesStraightToTheDestination) {
  EpisodeChapter& chapter = Enter("Chapter1_4", "Main", "Chapter1_5", 40);
  // Called while the episode is still on its way through, with the scene change only finishing
  // some frames later.
  chapter.SkipButton();
  // What the timeline still calls while the scene fades out does nothing.
  chapter.PopupUI();
  chapter.MoveNextScene();
  app.Frames(20);
  EXPECT_FALSE(chapter.PanelIsUp());
  EXPECT_EQ(GameManager::Instance().DestSceneName, "Chapter1_5");
  WaitForScene("Chapter1_5", 60);
}

}  // namespace
