/*
 * Loads the Main scene in a headless app and checks the award shelf, the back key, the stage list
 * with its award panel, and the first start's choice between guest and sign-in. Tests prepare the
 * user data, the preferences and GameManager's fields before they open the scene, because what it
 * shows on opening depends on them; then they run frames and read the nodes. HubTest holds the
 * shared setup, and the two fixtures derived from it change the starting state. The frame counts
 * leave time for animations, so they depend on how long those last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/world_label.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/cloud_setup.h"
#include "game/menus/content.h"
#include "game/menus/journy.h"
#include "game/menus/main.h"
#include "game/menus/main_ui.h"
#include "game/menus/normal_ui.h"
#include "game/menus/option.h"
#include "game/state/game_manager.h"
#include "game/state/normal_clear_count.h"
#include "game/state/user_database.h"
#include "game/ui/popup.h"
#include "scenes/register_scenes.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::Content;
using pixeltale::GameManager;
using pixeltale::Main;
using pixeltale::MainUI;
using pixeltale::UserDatabase;

// GameManager and the user data are reached through static accessors and outlive a single test, so
// the constructor puts both back to a known state; otherwise results would depend on the order of
// the tests.
struct HubTest : ::testing::Test {
  HubTest() {
    pixeltale::RegisterScenes(app.World());
    UserDatabase::SetDataFolder(app.data.Path());
    UserDatabase::GetUserData() = UserDatabase::CreateDefaultUserData();
    // A stored 0 is the choice to play as a guest, so the hub opens without asking. FirstRunTest
    // deletes the key to get the question back.
    Prefs().SetInt("AutoLogin", 0);
    auto& game = GameManager::Instance();
    game.PrevSceneName.clear();
    game.ClearKeys.clear();
    game.Category = "10";
  }
  engine::Preferences& Prefs() { return app.World().GetServices().preferences; }
  engine::World& World() { return app.World(); }
  // Each call loads the scene afresh, so tests take the new reference it returns and stop using
  // the old one.
  Main& OpenMain(int frames = 3) {
    World().LoadSceneNow("Main");
    app.Frames(frames);
    return *World().FindByType<Main>();
  }
  // The first `count` single-tile pictures of category "10" become solved.
  std::vector<int> SolveSingles(int count) {
    std::vector<int> keys;
    // An empty completeDivision marks a picture that is not split into tiles. The keys keep the
    // order of mapData, which the stage list test relies on when it expects solved[0] to be the
    // red apple. Fewer than `count` come back if the category runs out.
    for (auto& [key, progress] : UserDatabase::GetUserData().mapData)
      if (static_cast<int>(keys.size()) < count && pixeltale::NormalCategoryOfKey(key) == "10" &&
          progress.completeDivision.empty()) {
        progress.bClear = true;
        keys.push_back(key);
      }
    return keys;
  }
  // Escape goes down on the next frame and up on the one after, and both frames are run, so a
  // following press starts from a released key.
  void PressBack() {
    app.platform.Next([](engine::Input& input) { input.KeyChange(engine::Key::Escape, true); });
    app.platform.At(app.platform.FrameNumber() + 2, [](engine::Input& input) { input.KeyChange(engine::Key::Escape, false); });
    app.Frames(2);
  }
  testing_support::HeadlessApp app;
};

// Awards are addressed by position alone, group first and then place in the group, so reordering
// the scene's nodes breaks these lookups.
engine::Node& Award(Main& main, int group, int index) { return *main._normalAward->Child(group)->Child(index); }
engine::Node& Glow(Main& main, int group, int index) { return *Award(main, group, index).Child(0)->Child(0); }

TEST_F(HubTest, ShelfAnimatesAnAwardOnceThenShowsItPlainly) {
  // Six clears lie between the 5 that the first award takes and the 10 of the second, so only the
  // first is earned.
  SolveSingles(6);
  Main& main = OpenMain();
  EXPECT_EQ(main._normalAward->ChildCount(), 3);
  EXPECT_TRUE(Award(main, 0, 0).ActiveSelf());
  EXPECT_FALSE(Award(main, 0, 1).ActiveSelf()) << "needs 10 clears";
  EXPECT_TRUE(Glow(main, 0, 0).ActiveSelf()) << "earned since the last visit";
  EXPECT_EQ(Prefs().GetInt("clearCount10", -1), 6);
  // The default of -1 tells a stored 0 from a missing key: category 15 has no clears, yet its
  // count is written as well.
  EXPECT_EQ(Prefs().GetInt("clearCount15", -1), 0);
  ASSERT_TRUE(main.awardProgressTexts[0]);
  EXPECT_EQ(main.awardProgressTexts[0]->text, "1/5");
  // By now the animation must have ended with the award at full alpha instead of stopping part way
  // through a fade.
  app.Frames(150);
  EXPECT_FALSE(Glow(main, 0, 0).ActiveSelf());
  EXPECT_FLOAT_EQ(Award(main, 0, 0).Child(0)->GetComponent<engine::SpriteRenderer>()->color.a, 1);

  Main& again = OpenMain();
  EXPECT_TRUE(Award(again, 0, 0).ActiveSelf());
  EXPECT_FALSE(Glow(again, 0, 0).ActiveSelf()) << "seen already";
}

TEST_F(HubTest, DamagedAwardListShowsNoAwardsAndKeepsTheHubWorking) {
  SolveSingles(6);
  Main& main = OpenMain();
  // The second object is never closed, so the text as a whole is not valid JSON although its first
  // entry is complete. Calling SetNormalAward again makes the open hub read the new text.
  main.textAsset = "[{\"Category\": \"10\", \"Count\": 5}, {oops";
  main.SetNormalAward();
  app.Frames(2);
  EXPECT_FALSE(Award(main, 0, 1).ActiveSelf());
  main.textAsset = "[{\"Category\": \"10\", \"Count\": 5}]";  // one entry for nineteen awards
  // The list is now valid but shorter than the shelf. Awards beyond its end must stay hidden,
  // while its one entry, 5 against six clears, still shows.
  main.SetNormalAward();
  app.Frames(2);
  EXPECT_TRUE(Award(main, 0, 0).ActiveSelf());
  EXPECT_FALSE(Award(main, 0, 1).ActiveSelf());
  EXPECT_FALSE(Award(main, 1, 0).ActiveSelf());
}

TEST_F(HubTest, BackKeyClosesTheTopmostThingThenWarnsThenQuits) {
  OpenMain(30);
  MainUI& menu = *World().FindByType<MainUI>();
  // A popup made by hand takes the place of the confirmation, which gives the back key something
  // above the menus to close.
  engine::Node& confirmNode = World().CreateNode("Confirm");
  auto& confirm = confirmNode.AddComponent<pixeltale::Popup>();
  confirm.boardList = {&confirmNode.CreateChild("Board")};
  menu._confirmPopup = &confirm;
  // With both toggles on, three things are open: the popup, the journey panel and the main menu.
  // The presses below must close them in that order, one each.
  menu._mainToggle->SetIsOn(true);
  menu._journyToggle->SetIsOn(true);
  app.Frames(30);

  PressBack();
  // The popup gets 40 frames to close, whereas a toggle must be off within the two frames that
  // PressBack runs.
  app.Frames(40);
  EXPECT_FALSE(confirmNode.ActiveSelf()) << "the confirmation closes first";
  EXPECT_TRUE(menu._journyToggle->IsOn());
  PressBack();
  EXPECT_FALSE(menu._journyToggle->IsOn());
  EXPECT_TRUE(menu._mainToggle->IsOn());
  PressBack();
  EXPECT_FALSE(menu._mainToggle->IsOn());
  // Nothing is left to close, so this press only brings up the notice. Its y is below zero while
  // shown and above zero when out of view.
  PressBack();
  app.Frames(70);
  EXPECT_LT(menu._tapToFinish->AnchoredPosition().y, 0) << "the leave notice is shown";
  EXPECT_FALSE(World().GetServices().device.QuitRequested());
  app.Frames(250);
  EXPECT_GT(menu._tapToFinish->AnchoredPosition().y, 0) << "and slides away again";
  // A press quits only while the notice is up. It left during the 250 frames, so this press shows
  // it once more and the next one quits.
  PressBack();
  EXPECT_FALSE(World().GetServices().device.QuitRequested()) << "a press after it left only shows it again";
  app.Frames(70);
  PressBack();
  EXPECT_TRUE(World().GetServices().device.QuitRequested());
}

// Finds a slot by its picture's key, whatever its place in the list, and gives null when no slot
// has that key.
Content* SlotOf(engine::World& world, int key) {
  for (Content* slot : world.FindAllByType<Content>())
    if (slot->imageKey == key) return slot;
  return nullptr;
}

TEST_F(HubTest, StageListShowsEveryPicturesProgress) {
  std::vector<int> solved = SolveSingles(2);
  int tiled = 0;
  // Only the first picture with more than one tile is changed, with 0 standing for none found yet.
  // It gets one finished tile and stays unsolved as a whole.
  for (auto& [key, progress] : UserDatabase::GetUserData().mapData)
    if (!tiled && pixeltale::NormalCategoryOfKey(key) == "10" && progress.completeDivision.size() > 1) {
      tiled = key;
      progress.completeDivision[0] = true;
    }
  ASSERT_NE(tiled, 0);
  int saved = 0, fresh = 0, revealed = 0;
  // Takes the first three untouched single pictures in map order; the bClear test passes over the
  // two that SolveSingles has just solved.
  for (const auto& [key, progress] : UserDatabase::GetUserData().mapData)
    if (pixeltale::NormalCategoryOfKey(key) == "10" && !progress.bClear && progress.completeDivision.empty()) {
      if (!saved)
        saved = key;
      else if (!fresh)
        fresh = key;
      else if (!revealed)
        revealed = key;
    }
  // A board stored under the picture's key is what makes its slot show the saved icon. `fresh`
  // gets none and so shows the unsolved one.
  Prefs().SetString(std::to_string(saved), std::string(100, '0'));
  UserDatabase::GetUserData().FindMapData(revealed)->bClear = true;
  auto& game = GameManager::Instance();
  // Together with PrevSceneName this is the state on leaving a puzzle just solved: the hub opens
  // at the stage list, and the picture named here is turned over there.
  game.ClearKeys = {std::to_string(revealed)};
  game.PrevSceneName = "Ingame";
  OpenMain(30);
  auto* stages = World().FindByType<pixeltale::NormalUI>();
  ASSERT_TRUE(stages && stages->GetNode().ActiveInHierarchy()) << "back from a puzzle: the stage list";

  Content* clear = SlotOf(World(), solved[0]);
  ASSERT_NE(clear, nullptr);
  // A slot's parts are read by child index: 0 is the status icon, 1 the name, 2 the coloured
  // picture and 3 the part shown for a tiled picture under way.
  EXPECT_TRUE(clear->GetNode().Child(2)->ActiveSelf()) << "the picture in colour";
  EXPECT_EQ(clear->GetNode().Child(1)->GetComponent<engine::Label>()->text, "Red apple");
  Content* part = SlotOf(World(), tiled);
  ASSERT_NE(part, nullptr);
  EXPECT_FALSE(part->GetNode().Child(2)->ActiveSelf());
  EXPECT_TRUE(part->GetNode().Child(3)->ActiveSelf());
  EXPECT_EQ(part->completeDivisionText->text, "1 / 2");
  auto statusOf = [&](int key) { return SlotOf(World(), key)->GetNode().Child(0)->GetComponent<engine::UiImage>(); };
  EXPECT_EQ(statusOf(saved)->sprite.image, stages->saveStateSprite.image);
  EXPECT_EQ(statusOf(fresh)->sprite.image, stages->unsolvedSprite.image);

  Content* reveal = SlotOf(World(), revealed);
  EXPECT_FALSE(reveal->GetNode().Child(2)->ActiveSelf()) << "turns over after a moment";
  // The key is used up before the picture has turned, so a later visit does not play the turn
  // again.
  EXPECT_TRUE(game.ClearKeys.empty());
  app.Frames(120);
  EXPECT_TRUE(reveal->GetNode().Child(2)->ActiveSelf());

  // Leaving the stage list resets the fields that led to it, so the hub opens at its own page and
  // not at the list again.
  PressBack();
  app.Frames(40);
  EXPECT_EQ(World().ActiveSceneName(), "Main");
  EXPECT_EQ(game.PrevSceneName, "") << "the back key leads home, to the hub itself";
  EXPECT_EQ(game.PrevNormalClearCount, -1);
  auto* journy = World().FindByType<pixeltale::Journy>();
  ASSERT_NE(journy, nullptr);
  journy->RefreshProgress();
  EXPECT_EQ(journy->progress10Text->text, "4/150") << "three solved pictures and one solved tile";
}

}  // namespace

namespace {

struct AwardPanelTest : HubTest {
  // Opens the stage list as if coming back from a puzzle. The panel starts from `prevClearCount`
  // and counts up to the present number of clears; -1 means that no earlier count is known. Only
  // three frames are run, so that a test sees the panel before its marks have begun to fill.
  pixeltale::NormalUI& OpenStages(int prevClearCount) {
    auto& game = GameManager::Instance();
    game.PrevSceneName = "Ingame";
    game.PrevNormalClearCount = prevClearCount;
    OpenMain(3);
    return *World().FindByType<pixeltale::NormalUI>();
  }
  static int FilledMarks(pixeltale::NormalUI& stages) {
    int filled = 0;
    // A mark counts when it is in use and its first child, the filling, is on. Each test adds 1 or
    // 0.
    for (int i = 0; i < stages.awardMarks->ChildCount(); ++i)
      filled += stages.awardMarks->Child(i)->ActiveSelf() && stages.awardMarks->Child(i)->Child(0)->ActiveSelf();
    return filled;
  }
};

// The first award takes 5 clears: 2 were shown last time, 3 are new.
TEST_F(AwardPanelTest, NewClearsFillTheMarksCompleteTheAwardAndMoveOnToTheNext) {
  SolveSingles(5);
  pixeltale::NormalUI& stages = OpenStages(2);
  EXPECT_EQ(stages.awardProgressText->text, "2/5");
  EXPECT_EQ(FilledMarks(stages), 2);
  EXPECT_EQ(stages.awardIconFrameImage->color.a, 0) << "2.5 < 3 marks to go";
  // The new count is stored while the text still reads 2/5, so the next visit starts from 5 even
  // if the animation is cut short.
  EXPECT_EQ(GameManager::Instance().PrevNormalClearCount, 5);
  // Three of five marks pass the half of 2.5, so the frame begins to appear. Only an alpha above 0
  // is asked for, as the fade may still be running.
  app.Frames(60);
  EXPECT_EQ(FilledMarks(stages), 3);
  EXPECT_GT(stages.awardIconFrameImage->color.a, 0) << "more than half filled";
  app.Frames(14);
  EXPECT_EQ(FilledMarks(stages), 5);
  EXPECT_GT(stages.awardIconImage->color.a, 0) << "the award is complete";
  app.Frames(90);
  EXPECT_TRUE(stages._gift->ActiveSelf());
  // The second award takes 10 clears in all and 5 have gone into the first, which leaves 10 - 5 =
  // 5 marks, none of them filled.
  EXPECT_EQ(stages.awardProgressText->text, "0/5") << "the next award's count";
  EXPECT_EQ(FilledMarks(stages), 0);
  // The icon is recognised by where its rectangle starts in the sprite atlas.
  EXPECT_EQ(stages.awardIconImage->sprite.rect.x, stages.spriteAtlas["stage_awardicon_color1_Chair"].rect.x);
}

TEST_F(AwardPanelTest, FrameIsShownAtOnceWhenHalfTheMarksAreFilled) {
  SolveSingles(3);
  // The earlier count equals the present one, so there is nothing to animate and the frame must be
  // fully opaque at once.
  pixeltale::NormalUI& stages = OpenStages(3);
  EXPECT_EQ(stages.awardProgressText->text, "3/5");
  EXPECT_EQ(stages.awardIconFrameImage->color.a, 1);
}

TEST_F(AwardPanelTest, EveryAwardReachedShowsTheCategorysFinalArt) {
  for (auto& [key, progress] : UserDatabase::GetUserData().mapData)
    if (pixeltale::NormalCategoryOfKey(key) == "20") {
      progress.bClear = true;
      // Tiled pictures get all their tiles finished as well as bClear, so that each counts in full
      // towards the awards.
      progress.completeDivision.assign(progress.completeDivision.size(), true);
    }
  GameManager::Instance().Category = "20";
  pixeltale::NormalUI& stages = OpenStages(-1);
  EXPECT_EQ(stages.awardProgressText->text, "10/10");
  EXPECT_EQ(stages.awardIconImage->color.a, 1);
  // After the last award there is no next one to work towards, so no marks are filled although the
  // text reads 10/10.
  EXPECT_EQ(FilledMarks(stages), 0);
  EXPECT_EQ(stages.awardIconImage->sprite.rect.x, stages.spriteAtlas["stage_awardicon_color1_Hydrangea"].rect.x);
}

}  // namespace

namespace {

struct FirstRunTest : HubTest {
  // Runs after the base constructor has stored the guest choice, so the key really is missing when
  // the scene opens.
  FirstRunTest() { Prefs().DeleteKey("AutoLogin"); }
};

TEST_F(FirstRunTest, GuestChoiceIsAskedOnceThenTheHubOpensStraightAway) {
  Main& main = OpenMain(3);
  ASSERT_TRUE(main.guestButton && main.loginButton);
  EXPECT_TRUE(main.guestButton->GetNode().ActiveSelf());
  EXPECT_EQ(main.loginButton->GetNode().Child(0)->GetComponent<engine::Label>()->text, "Sign\nin");
  EXPECT_FALSE(main.mainUI->ActiveSelf());
  main.GuestButton();
  app.Frames(30);
  // The default of -1 makes sure that the 0 was stored and is not just a missing key.
  EXPECT_EQ(Prefs().GetInt("AutoLogin", -1), 0);
  EXPECT_FALSE(main.guestButton->GetNode().ActiveSelf());
  EXPECT_TRUE(main.mainUI->ActiveSelf());

  // A second load shows that the stored choice alone decides: neither button is pressed this time.
  Main& again = OpenMain(3);
  EXPECT_FALSE(again.guestButton->GetNode().ActiveSelf());
  EXPECT_TRUE(again.mainUI->ActiveSelf());
}

// With no cloud place set yet, choosing to sign in leads to the options' page where one is
// chosen; a build that offers no place says there is no service and goes on as a guest.
TEST_F(FirstRunTest, SignInWithNoPlaceLeadsToChoosingOneOrElseTellsThePlayer) {
  Main& main = OpenMain(3);
  ASSERT_TRUE(main.openCloudSetup);
  main.LoginButton();
  app.Frames(60);
  auto* option = World().FindByType<pixeltale::Option>();
  ASSERT_TRUE(option && option->_cloudPage && option->_cloudSetup);
  EXPECT_TRUE(main.mainUI->ActiveSelf());
  EXPECT_TRUE(option->GetNode().ActiveInHierarchy());
  EXPECT_TRUE(option->_cloudPage->GetNode().ActiveInHierarchy());
  EXPECT_FALSE(option->_optionToggles->GetNode().ActiveInHierarchy());
  EXPECT_EQ(option->_cloudSetup->status->text, "Choose where to keep your progress, then press Save to sign in.");
  EXPECT_FALSE(main.loadingText->GetNode().ActiveSelf());
  EXPECT_EQ(Prefs().GetInt("AutoLogin", -1), 1) << "the player chose to sign in";

  // Without the key the next load asks again, which gives the second half of the test the same
  // start as the first.
  Prefs().DeleteKey("AutoLogin");
  Main& noChoice = OpenMain(3);
  // Cleared after loading, because the scene itself sets it, as the first half asserts. An empty
  // one stands for a build with no place to offer.
  noChoice.openCloudSetup = nullptr;
  noChoice.LoginButton();
  app.Frames(30);
  EXPECT_TRUE(noChoice.loadingText->GetNode().ActiveSelf());
  EXPECT_EQ(noChoice.loadingText->text, noChoice.noServiceText.en);
  // This is the value the guest button stores too, so later starts open the hub without asking.
  EXPECT_EQ(Prefs().GetInt("AutoLogin", -1), 0);
  app.Frames(150);
  EXPECT_FALSE(noChoice.loadingText->GetNode().ActiveSelf());
  EXPECT_TRUE(noChoice.mainUI->ActiveSelf());
  EXPECT_FALSE(World().FindByType<pixeltale::Option>()->GetNode().ActiveInHierarchy());
}

}  // namespace
