/*
 * Checks the story menu, both as a panel of the hub and inside an episode: its paging, locked
 * episodes, notices and the way from a chosen card to a playing scene. The fixture resets progress
 * and preferences, and OpenStoryMenu walks through the hub's two toggles to reach the menu. Tests
 * then press buttons or tap, let frames pass and read GameManager and the active scene.
 * Preferences such as Intro and NewStory steer what the menu shows, so tests set them before the
 * scene loads.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "game/menus/dreamy.h"
#include "game/menus/main_ui.h"
#include "game/menus/new_story_popup.h"
#include "game/state/game_manager.h"
#include "game/state/user_database.h"
#include "game/story/chapter_menu_bar.h"
#include "scenes/register_scenes.h"
#include "tests/scenes/menus/menu_test_support.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::Dreamy;
using pixeltale::GameManager;
using pixeltale::UserDatabase;

struct DreamyTest : ::testing::Test {
  // Intro starts at 2, past the first run, and NewStory is not written, so the new story notice
  // still appears unless a test stores that key. Clearing GameManager keeps scene names and solved
  // keys of earlier tests out of the hub.
  DreamyTest() {
    pixeltale::RegisterScenes(app.World());
    UserDatabase::SetDataFolder(app.data.Path());
    UserDatabase::GetUserData() = UserDatabase::CreateDefaultUserData();
    Prefs().SetInt("AutoLogin", 0);
    Prefs().SetInt("Intro", 2);
    auto& game = GameManager::Instance();
    game.ClearKeys.clear();
    game.PrevSceneName.clear();
    game.DestSceneName.clear();
  }
  engine::Preferences& Prefs() { return app.World().GetServices().preferences; }
  // The hub with its story menu open.
  Dreamy& OpenStoryMenu() {
    // The main toggle opens the hub's menu and the second toggle its story panel, so the order
    // matters, with frames between for the movements. Main is loaded again on each call; use the
    // reference returned last and not one from an earlier visit.
    app.World().LoadSceneNow("Main");
    app.Frames(60);
    auto* menu = app.World().FindByType<pixeltale::MainUI>();
    menu->_mainToggle->SetIsOn(true);
    app.Frames(30);
    menu->_dreamyToggle->SetIsOn(true);
    app.Frames(40);
    return *app.World().FindByType<Dreamy>();
  }
  bool Shown(const engine::Node* node) { return node && node->ActiveInHierarchy(); }
  testing_support::HeadlessApp app;
};

// The first run points at the first episode with a hand that pulses and bobs; later visits do not.
TEST_F(DreamyTest, FirstRunHandPointsAtTheFirstEpisodeOnlyWhileIntroIsOne) {
  // Both visits need the hand to exist; on the second one it has to be hidden, and the motion
  // checks are skipped.
  for (int intro : {1, 2}) {
    SCOPED_TRACE(intro);
    Prefs().SetInt("Intro", intro);
    Dreamy& menu = OpenStoryMenu();
    ASSERT_TRUE(menu._fingerImage);
    engine::Node& hand = menu._fingerImage->GetNode();
    EXPECT_EQ(Shown(&hand), intro == 1);
    if (intro != 1) continue;
    const float y = hand.LocalPosition().y, alpha = menu._fingerImage->color.a;
    // Twelve frames must not make up a whole cycle of the bob or the pulse, or the values would
    // come round to where they started and the comparison would fail.
    app.Frames(12);
    EXPECT_NE(hand.LocalPosition().y, y) << "it bobs";
    EXPECT_NE(menu._fingerImage->color.a, alpha) << "it pulses";
  }
}

TEST_F(DreamyTest, HubMenuPagesToPartTwoAndTheNewStoryNoticeStopsForGood) {
  Dreamy& menu = OpenStoryMenu();
  ASSERT_TRUE(Shown(&menu.GetNode()));
  auto* notice = app.World().FindByType<pixeltale::NewStoryPopup>();
  ASSERT_TRUE(notice && Shown(&notice->GetNode()));
  EXPECT_EQ(notice->contextText->text, "A new story has been added.");
  EXPECT_TRUE(Shown(&menu.pages[0]->GetNode()));
  EXPECT_FALSE(menu.prevButton->bInteractable);
  EXPECT_FALSE(menu.chapterButtons[1]->bInteractable) << "episode 2 waits for the first picture";
  EXPECT_TRUE(Shown(menu.chapterButtons[0]->GetNode().Child(2))) << "new-episode marker";

  // Closing the notice comes before paging, and the stored NewStory key checked further down is
  // what keeps it away on the next visit.
  notice->CloseButtonEvent();
  app.Frames(30);
  menu.NextButtonEvent();
  app.Frames(30);
  EXPECT_EQ(menu.curPage, 1);
  EXPECT_FALSE(Shown(&menu.pages[0]->GetNode()));
  EXPECT_TRUE(Shown(&menu.pages[1]->GetNode()));
  EXPECT_FALSE(menu.nextButton->bInteractable);
  EXPECT_TRUE(Prefs().HasKey("NewStory"));

  // The next visit shows no notice.
  Dreamy& again = OpenStoryMenu();
  (void)again;
  // The popup may be absent or merely inactive on this visit; both count as no notice.
  auto* later = app.World().FindByType<pixeltale::NewStoryPopup>();
  EXPECT_FALSE(later && Shown(&later->GetNode()));
}

TEST_F(DreamyTest, AnEpisodeChosenInTheHubPlaysFromTheHeadOfItsChain) {
  // With 20003 solved the fifth card, index 4, can be pressed. On fresh progress even the second
  // card is locked, as the paging test shows.
  UserDatabase::GetUserData().FindMapData(20003)->bClear = true;
  // With the key stored, no new story notice stands in front of the cards when the tap comes.
  Prefs().SetInt("NewStory", 0);
  Dreamy& menu = OpenStoryMenu();
  engine::Button& fifth = *menu.chapterButtons[4];
  ASSERT_TRUE(fifth.bInteractable);
  // Two frames are enough for the choice to reach GameManager but not for the scene to change, so
  // the names can be checked while the hub is still there.
  menu_testing::Tap(app, fifth.GetNode(), 2);
  auto& game = GameManager::Instance();
  EXPECT_EQ(game.DestSceneName, "Chapter1_5");
  EXPECT_EQ(game.PrevSceneName, "Main");
  // Waits for the first frame on which the scene has changed. The limit of 300 frames makes a
  // stuck transition fail the next check and not hang the test.
  for (int i = 0; i < 300 && app.World().ActiveSceneName() == "Main"; ++i) app.Frames(1);
  EXPECT_EQ(app.World().ActiveSceneName(), "Chapter1_4") << "after the camera move and the fade";
  // Chapter1_4 is where the chain begins and Chapter1_5 is the stored destination, so the scene
  // must change a second time with no input from the test.
  for (int i = 0; i < 400 && app.World().ActiveSceneName() == "Chapter1_4"; ++i) app.Frames(1);  // it walks through
  EXPECT_EQ(app.World().ActiveSceneName(), "Chapter1_5") << "the chain plays its way on";
}

TEST_F(DreamyTest, TheFirstEpisodeBeforeTheHowToPagesLeadsThere) {
  Prefs().SetInt("Intro", 1);
  app.World().LoadSceneNow("Main");
  app.Frames(60);
  auto* menu = app.World().FindByType<Dreamy>();
  ASSERT_NE(menu, nullptr);
  // The destination and the scene to start from are the same here, as the first episode stands at
  // the head of its own chain. With Intro at 1 the how-to scene comes in between, while
  // DestSceneName keeps the episode to go on to.
  menu->ChooseEpisode("Chapter1_1", "Chapter1_1");
  app.Frames(300);
  EXPECT_EQ(app.World().ActiveSceneName(), "HowTo");
  EXPECT_EQ(GameManager::Instance().DestSceneName, "Chapter1_1");
}

// Inside an episode the menu of its part has a close button of its own: nothing else on screen
// reaches through its backdrop, and not every phone has a back key.
TEST_F(DreamyTest, InsideAnEpisodeTheMenuClosesWithItsOwnButton) {
  GameManager::Instance().PrevSceneName = "Chapter1_1";
  app.World().LoadSceneNow("Chapter1_1");
  app.Frames(30);
  auto& bar = *app.World().FindByType<pixeltale::BasedUI>();
  bar.ChapterButton();
  app.Frames(40);
  Dreamy& menu = *app.World().FindByType<Dreamy>();
  ASSERT_TRUE(Shown(&menu.GetNode()));
  // The menu inside an episode leaves this reference unset, so code that pages has to allow for a
  // missing button.
  EXPECT_FALSE(menu.prevButton) << "one part, no pages";
  engine::Node* close = menu.boardList[0]->Find("CloseButton");
  ASSERT_TRUE(Shown(close));
  // The tap goes through real input, so it also shows that the button can be reached on screen;
  // the 40 frames let the menu close.
  menu_testing::Tap(app, *close, 40);
  EXPECT_FALSE(Shown(&menu.GetNode()));
  EXPECT_EQ(app.World().ActiveSceneName(), "Chapter1_1");
}

}  // namespace
