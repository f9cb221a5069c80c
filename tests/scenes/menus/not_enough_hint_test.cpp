/*
 * Checks the popup that offers an advert when the player asks for a hint and has none left. The
 * fixture opens a puzzle, sets the hints to 0 and presses the hint button, so each test begins
 * with the popup on screen. The tests then watch the advert to its end, close it early, or dismiss
 * the popup, and look at the hint count, the sound and the saved file.
 */
#include "game/menus/not_enough_hint.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_player.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/puzzle/ingame.h"
#include "game/services/house_advert.h"
#include "game/services/sound_manager.h"
#include "game/state/user_database.h"
#include "tests/scenes/menus/menu_test_support.h"
#include "tests/support/opened_puzzle.h"

namespace {

using pixeltale::HouseAdvertCard;
using pixeltale::NotEnoughHint;
using pixeltale::UserDatabase;

struct NotEnoughHintTest : ::testing::Test {
  NotEnoughHintTest() : puzzle(1001), ingame(*puzzle.ingame) {
    // The count must be 0 before the button event, or the press would have a hint to spend and the
    // popup would not be needed.
    UserDatabase::GetUserData().hint = 0;
    ingame.HintButtonEvent();
    puzzle.app.Frames(40);
  }
  NotEnoughHint& Popup() { return *puzzle.app.World().FindByType<NotEnoughHint>(); }
  // Null while no advert is on screen; the tests use that to tell when the card has gone, so look
  // it up afresh after frames have passed.
  HouseAdvertCard* Card() { return puzzle.app.World().FindByType<HouseAdvertCard>(); }
  bool PopupShown() { return Popup().GetNode().ActiveInHierarchy(); }
  // Music is started first so that there is a player to look at; one player that is not muted is
  // enough for false. The call therefore changes what is playing.
  bool Muted() {
    pixeltale::SoundManager::Instance().PlayBGM("Main", true, 0);
    for (auto* player : pixeltale::SoundManager::Instance().GetNode().GetComponentsInChildren<engine::AudioPlayer>())
      if (!player->Muted()) return false;
    return true;
  }
  bool SavedFileExists() {
    return std::filesystem::exists(puzzle.app.World().GetServices().dataPath + "/" + UserDatabase::kFileName);
  }

  // The puzzle has to be declared before the reference, since members are initialised in this
  // order and the reference is taken from the opened puzzle.
  testing_support::OpenedPuzzle puzzle;
  pixeltale::Ingame& ingame;
};

TEST_F(NotEnoughHintTest, AWatchedAdvertPaysTwoHintsSavesClosesAndSpendsOne) {
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(Popup().descText->text, "Not enough hints.");
  ASSERT_TRUE(Popup().adButton->IsInteractable()) << "the house advert is loaded with the puzzle";
  EXPECT_EQ(Popup().adButtonImage->sprite.image, Popup().adButtonSprite[0].image);
  bool bSavedBefore = SavedFileExists();

  menu_testing::Tap(puzzle.app, Popup().adButton->GetNode());
  ASSERT_NE(Card(), nullptr);
  EXPECT_TRUE(Muted()) << "the game is silent while the advert shows";
  // The tap alone pays nothing; the reward waits for the end of the advert.
  EXPECT_EQ(UserDatabase::GetUserData().hint, 0);
  // Five seconds at 60 frames a second, and ten frames more for the card to close.
  puzzle.app.Frames(60 * 5 + 10);

  EXPECT_EQ(Card(), nullptr) << "watched to the end, the card closes by itself";
  EXPECT_FALSE(Muted());
  puzzle.app.Frames(40);
  EXPECT_FALSE(PopupShown());
  // The count goes from 0 to 2 with the reward and down to 1, as one hint is spent straight away.
  EXPECT_EQ(UserDatabase::GetUserData().hint, 1);
  EXPECT_TRUE(ingame.bAutoPlay) << "the new hint is used at once";
  EXPECT_FALSE(bSavedBefore);
  EXPECT_TRUE(SavedFileExists());
}

TEST_F(NotEnoughHintTest, AnAdvertClosedEarlyPaysNothingAndKeepsThePopup) {
  menu_testing::Tap(puzzle.app, Popup().adButton->GetNode());
  ASSERT_NE(Card(), nullptr);
  puzzle.app.Frames(60 * 2);
  // After 120 frames about three of the five seconds are left, so the card is closed well before
  // its reward is due.
  EXPECT_GT(Card()->Remaining(), 2);
  engine::Node* close = nullptr;
  for (auto* button : Card()->GetNode().GetComponentsInChildren<engine::Button>())
    if (button->GetNode().Name() == "CloseButton") close = &button->GetNode();
  ASSERT_NE(close, nullptr);
  menu_testing::Tap(puzzle.app, *close, 5);
  EXPECT_EQ(Card(), nullptr);
  EXPECT_FALSE(Muted());
  EXPECT_EQ(UserDatabase::GetUserData().hint, 0);
  EXPECT_TRUE(PopupShown());
  EXPECT_FALSE(ingame.bAutoPlay);
  EXPECT_TRUE(Popup().adButton->IsInteractable()) << "the next house advert loaded again";
}

TEST_F(NotEnoughHintTest, TheCloseButtonAndTheBackKeyCloseThePopup) {
  menu_testing::Tap(puzzle.app, Popup().closeButton->GetNode(), 40);
  EXPECT_FALSE(PopupShown());
  // The hints are still at 0, so the same press brings the popup back for the second way of
  // closing it.
  ingame.HintButtonEvent();
  puzzle.app.Frames(40);
  ASSERT_TRUE(PopupShown());
  ingame.BackKey();
  puzzle.app.Frames(40);
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(UserDatabase::GetUserData().hint, 0);
}

}  // namespace
