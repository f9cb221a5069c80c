/*
 * Plays the two intros up to the hub: the title splash, the prologue's text events with their
 * monsters, speech bubble and drifting text, and the sign-in hand-over at the end. IntroTest
 * reaches the preferences of the same world the intros run in, and PrologueTest adds a small
 * Intro1 scene with everything hidden at first. The tests call an event, advance by 0.05 s frames
 * and compare alpha, scale, position or scene name, so they depend on the exact delays and fade
 * lengths.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/services.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/state/image_info_manager.h"
#include "game/story/intro1.h"
#include "game/story/intro2.h"
#include "game/story/intro_lines.h"
#include "game/story/intro_splash.h"
#include "tests/game/story/story_scene_fixture.h"

namespace {

using pixeltale::Intro1;

struct IntroTest : story_testing::StorySceneTest {
  engine::Preferences& Prefs() { return World().GetServices().preferences; }
};

// The end of the intros, for each choice the player made in the hub and each answer of the
// games service: the hub is reached every time, and the service is asked only what it must be.
TEST_F(IntroTest, TheHandOverReachesTheHubWhateverTheServiceAnswers) {
  struct Case {
    const char* what;
    int autoLogin;  // -1: never chosen
    bool bSignIn, bLoad;
    int signIns, loads;
  };
  // A load is asked for just after a successful sign-in, so a refused one counts 1 and 0. A
  // missing or zero AutoLogin asks the service nothing, though it would have said yes.
  const Case cases[] = {
      {"never chosen", -1, true, true, 0, 0},
      {"guest", 0, true, true, 0, 0},
      {"sign-in refused", 1, false, true, 1, 0},
      {"cloud load failed", 1, true, false, 1, 1},
      {"all well", 1, true, true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Resets the counters and the answers in place; the object keeps its address, so the service
    // installed by the fixture stays valid.
    service = {};
    service.bSignInSucceeds = c.bSignIn;
    service.bLoadSucceeds = c.bLoad;
    // Preferences carry over from one case to the next, so the key is removed first; otherwise a
    // case with -1 could meet an older choice.
    Prefs().DeleteKey("AutoLogin");
    if (c.autoLogin >= 0) Prefs().SetInt("AutoLogin", c.autoLogin);
    // The case before ended in Main, so the intro scene has to be entered again for the final
    // scene check to mean anything.
    Enter("Intro2");
    auto& owner = World().CreateNode("Intro").AddComponent<pixeltale::Intro2>();
    pixeltale::HandOverToMain(owner);
    app.Frames(1);
    EXPECT_EQ(Scene(), "Main");
    EXPECT_EQ(service.signIns, c.signIns);
    EXPECT_EQ(service.loads, c.loads);
  }
}

TEST_F(IntroTest, TheSplashComesUpHoldsAndGoesBeforeTheHub) {
  Enter("Intro2");
  engine::Node& node = World().CreateNode("Splash");
  node.AddComponent<engine::UiRect>();
  auto& splash = node.AddComponent<engine::UiImage>();
  splash.color.a = 0;
  // The splash node starts inactive, so the intro has to activate it as well as fade it in.
  node.SetActive(false);
  World().CreateNode("Intro2").AddComponent<pixeltale::Intro2>().splashImage = &splash;
  Seconds(0.5f);
  EXPECT_TRUE(node.ActiveSelf());
  EXPECT_FLOAT_EQ(splash.color.a, 0) << "0.5 s delay";
  Seconds(2);
  EXPECT_FLOAT_EQ(splash.color.a, 1);
  Seconds(1);
  EXPECT_FLOAT_EQ(splash.color.a, 1) << "held for 1 s";
  // By now 0.5 + 2 + 1 + 1.9 = 5.4 s have passed and the intro is still there; three more frames
  // reach 5.55 s and the hub.
  Seconds(1.9f);
  EXPECT_EQ(Scene(), "Intro2");
  Seconds(0.15f);
  EXPECT_EQ(Scene(), "Main");
}

struct PrologueTest : IntroTest {
  engine::Label* label = nullptr;
  engine::UiRect* labelRect = nullptr;
  std::vector<engine::SpriteRenderer*> monsters;
  engine::Node* bubble = nullptr;
  Intro1* intro = nullptr;

  void SetUp() override {
    Enter("Intro1");
    engine::Node& text = World().CreateNode("Text");
    labelRect = &text.AddComponent<engine::UiRect>();
    // This is the home position to which the text must return after the drift of Event5.
    labelRect->SetAnchoredPosition({0, 100});
    label = &text.AddComponent<engine::Label>();
    label->text = "scene text";
    label->color.a = 0;
    intro = &World().CreateNode("Intro1").AddComponent<Intro1>();
    intro->text = label;
    for (int i = 0; i < 2; ++i) {
      monsters.push_back(&World().CreateNode("Monster").AddComponent<engine::SpriteRenderer>());
      monsters.back()->color.a = 0;
      intro->monsters.emplace_back(monsters.back());
    }
    bubble = &World().CreateNode("Bubble");
    bubble->SetLocalScale(0);
    intro->speechBubble = bubble;
    // One frame lets the new component start before a test calls its events.
    app.Frames(1);
  }
  // One text event: the line fades in over 1 s, holds, and fades out over 1 s.
  void ExpectLineShown(float hold) {
    Seconds(1);
    EXPECT_FLOAT_EQ(label->color.a, 1);
    // For a hold of 2 s, and counting the frame the caller ran first, the checks fall at 1.05,
    // 2.95 and 4.1 s, around a line of 1 + 2 + 1 = 4 s. A hold of 1 s gives 1.05, 1.95 and 3.1 s.
    Seconds(hold - 0.1f);
    EXPECT_FLOAT_EQ(label->color.a, 1);
    Seconds(1.15f);
    EXPECT_FLOAT_EQ(label->color.a, 0);
  }
};

TEST_F(PrologueTest, EachEventShowsItsLineInTheLanguageForFourSecondsTheLastForThree) {
  // The value 15 selects the German text, the `de` member compared below.
  Prefs().SetInt("Language", 15);
  // Called through lambdas: the sanitized build misreads a loop over member-function pointers.
  Intro1& scene = *intro;
  const std::function<void()> events[] = {[&] { scene.Event1(); }, [&] { scene.Event2(); }, [&] { scene.Event3(); },
                                          [&] { scene.Event4(); }, [&] { scene.Event5(); }, [&] { scene.Event6(); },
                                          [&] { scene.Event7(); }};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i + 1);
    events[i]();
    app.Frames(1);
    EXPECT_EQ(label->text, pixeltale::PrologueLines()[static_cast<size_t>(i)].de);
    // The last of the seven lines holds for 1 s instead of 2, so it lasts 3 s in all.
    ExpectLineShown(i == 6 ? 1 : 2);
  }
  EXPECT_EQ(pixeltale::PrologueLines()[3].en, std::string("\"Please don't let me have any nightmares tonight,\" she prayed."));
}

TEST_F(PrologueTest, ALanguageOutsideTheSevenKeepsTheSceneTextAndStillRunsEveryFade) {
  // Stored after the catalogue manager has settled the language at its creation.
  pixeltale::ImageInfoManager::Instance();
  Prefs().SetInt("Language", 99);
  intro->Event3();
  app.Frames(1);
  EXPECT_EQ(label->text, "scene text");
  Seconds(2);
  EXPECT_FLOAT_EQ(monsters[0]->color.a, 1) << "after a 1 s delay, over 1 s";
  EXPECT_FLOAT_EQ(monsters[1]->color.a, 1);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(bubble->LocalScale().x, 1) << "after a 2 s delay, over 0.5 s";
  // Runs on to 4.55 s, past the 4 s of the line, so the fades of Event3 can't overlap those of
  // Event5.
  Seconds(2);

  intro->Event5();
  app.Frames(1);
  EXPECT_EQ(label->text, "scene text");
  Seconds(2);
  // The end of the drift scales with the screen's height over its width, here 640 / 360, about
  // 1.78.
  const float end = 640.0f / 360.0f * Intro1::kDriftPerAspect;
  // The check comes at 2.05 s of 4, slightly past the midpoint between 100 and the end, so it
  // allows a margin.
  EXPECT_NEAR(labelRect->AnchoredPosition().y, 100 + (end - 100) / 2, 20) << "a linear drift over 4 s";
  Seconds(2);
  EXPECT_FLOAT_EQ(labelRect->AnchoredPosition().y, 100) << "back home once the drift ends";
  EXPECT_FLOAT_EQ(label->color.a, 0);
}

TEST_F(PrologueTest, TheLastEventShowsTheTitleCardThenLeavesForTheHub) {
  engine::Node& node = World().CreateNode("Splash");
  node.AddComponent<engine::UiRect>();
  auto& splash = node.AddComponent<engine::UiImage>();
  splash.color.a = 0;
  intro->splashImage = &splash;
  intro->Event8();
  // Unlike the splash of Intro2 this one has no 0.5 s delay: it is full by 2.05 s, still in Intro1
  // at 3.05 s and in the hub by 5.15 s.
  Seconds(2.05f);
  EXPECT_FLOAT_EQ(splash.color.a, 1);
  Seconds(1);
  EXPECT_EQ(Scene(), "Intro1");
  Seconds(2.1f);
  EXPECT_EQ(Scene(), "Main");
}

}  // namespace
