/*
 * Runs the story's self-playing scenes in a headless world and checks where each one leads and
 * after how long. The fixture registers the scenes and sets the data folder before a test loads
 * its first scene; the tests then step frames until the active scene's name changes. What passes
 * between scenes lives outside them, in the preferences and in GameManager's scene names, so a
 * test sets or reads those around each load.
 */
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/services/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/user_database.h"
#include "game/story/intro1.h"
#include "scenes/register_scenes.h"
#include "tests/support/headless_app.h"

namespace {

struct StoryInterludesTest : ::testing::Test {
  testing_support::HeadlessApp app{[] {
    engine::HeadlessConfig c;
    c.width = 360;
    c.height = 640;
    // RunUntilLeft counts time with this same 0.05, so the two must change together; 20 frames
    // make one second.
    c.frameStep = 0.05f;
    return c;
  }()};

  StoryInterludesTest() {
    pixeltale::RegisterScenes(app.World());
    pixeltale::UserDatabase::SetDataFolder(app.data.Path());
    Prefs().SetInt("TermsOfService", 0);
  }
  engine::Preferences& Prefs() { return app.World().GetServices().preferences; }
  const std::string& Scene() { return app.World().ActiveSceneName(); }
  // Runs until the scene is another one, at most `seconds`; the time it took.
  float RunUntilLeft(float seconds) {
    // Copied, because Scene() hands out a reference that could follow the world to the new name
    // and hide the change.
    const std::string start = Scene();
    // For 8 seconds this is 160 frames; running out returns 8 itself, well outside the times
    // expected below.
    for (int frame = 1; frame <= static_cast<int>(seconds / 0.05f); ++frame) {
      app.Frames(1);
      if (Scene() != start) return frame * 0.05f;
    }
    return seconds;
  }
};

TEST_F(StoryInterludesTest, TheFirstRunPlaysThePrologueAndLaterRunsTheSplashBothOnToTheHub) {
  app.World().LoadSceneNow("Preprocessing");
  app.Frames(2);
  ASSERT_EQ(Scene(), "Intro1");
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Prefs().GetInt("Intro", -1), 0);
  auto* prologue = app.World().FindByType<pixeltale::Intro1>();
  ASSERT_NE(prologue, nullptr);
  app.Frames(20);
  // The narration is not waited out: the title card and what follows it are the routing.
  EXPECT_TRUE(pixeltale::SoundManager::Instance().IsPlayBGM("Intro"));
  prologue->Event8();
  EXPECT_NEAR(RunUntilLeft(8), 5, 0.2f);
  EXPECT_EQ(Scene(), "Main");
  app.Frames(24);
  EXPECT_FALSE(pixeltale::SoundManager::Instance().IsPlayBGM("Intro")) << "the hub plays its own music alone";

  // The second start shares the app and its preferences with the first, so it finds "Intro"
  // already written.
  app.World().LoadSceneNow("Preprocessing");
  app.Frames(2);
  ASSERT_EQ(Scene(), "Intro2");
  EXPECT_NEAR(RunUntilLeft(8), 5.5f, 0.2f);
  EXPECT_EQ(Scene(), "Main");
}

// Each timeline plays to its end by itself, leaves no looped effect running, and leads where the
// story goes on; the game state is what the episode that follows expects.
TEST_F(StoryInterludesTest, EveryTimelineLeadsOnToItsEpisode) {
  struct Case {
    const char* scene;
    const char* previous;
    const char* next;
    // What PrevSceneName holds at the end: the cut scenes leave it as set, the two endings put
    // their own name there.
    const char* previousAfter;
  };
  const Case cases[] = {
      {"CutScene1", "Chapter1_1", "Chapter1_2", "Chapter1_1"},
      {"CutScene2", "Chapter1_2", "Chapter1_3", "Chapter1_2"},
      {"CutScene3", "Chapter1_3", "Chapter1_4", "Chapter1_3"},
      {"Ending", "Chapter1_7", "Chapter1_7", "Ending"},
      {"Ending2", "Chapter2_6", "Chapter2_6", "Ending2"},
  };
  auto& game = pixeltale::GameManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    game.PrevSceneName = c.previous;
    // Differs from `next` in the three cut scene rows, so one that left for the destination
    // instead would fail.
    game.DestSceneName = "Chapter1_7";
    app.World().LoadSceneNow(c.scene);
    // A timeline that never ends returns 30 and passes the length check; the scene name below is
    // what catches it.
    float seconds = RunUntilLeft(30);
    EXPECT_GT(seconds, 8) << "a timeline of some length";
    EXPECT_EQ(Scene(), c.next);
    EXPECT_EQ(game.PrevSceneName, c.previousAfter);
    EXPECT_EQ(game.DestSceneName, "Chapter1_7");
    for (const char* loop : {"Run", "Foot", "Gear", "Lever"})
      EXPECT_FALSE(pixeltale::SoundManager::Instance().IsPlaySFX(loop)) << loop;
  }
}

TEST_F(StoryInterludesTest, TheSkipButtonOfTheFirstCutSceneGoesStraightToTheDestination) {
  pixeltale::GameManager::Instance().DestSceneName = "Chapter1_3";
  app.World().LoadSceneNow("CutScene1");
  app.Frames(20);
  engine::Node* skip = app.World().FindByName("SkipButton");
  ASSERT_NE(skip, nullptr);
  skip->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_NEAR(RunUntilLeft(2), 0.5f, 0.1f);
  EXPECT_EQ(Scene(), "Chapter1_3");

  app.World().LoadSceneNow("CutScene3");
  app.Frames(2);
  EXPECT_EQ(app.World().FindByName("SkipButton"), nullptr) << "the third cannot be skipped";
}

}  // namespace
