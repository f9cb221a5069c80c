/*
 * Drives the picture book scene in a headless app and checks its pages, covers, story titles and
 * epilogue popup. The fixture resets progress, then Open puts the part and the scene to return to
 * into GameManager, loads the book and hands back its component. The tests turn pages through the
 * button events or through finger input queued on the platform, let frames pass and read the
 * widgets. Progress has to be marked before Open, because the scene is loaded inside it. A last
 * test, without the fixture, checks the table of epilogue texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/menus/after_stories.h"
#include "game/menus/after_story_popup.h"
#include "game/menus/collection_book.h"
#include "game/state/game_manager.h"
#include "game/state/image_info_manager.h"
#include "game/state/user_database.h"
#include "game/story/story_pictures.h"
#include "scenes/register_scenes.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::CollectionBook;
using pixeltale::GameManager;
using pixeltale::UserDatabase;

struct CollectionBookTest : ::testing::Test {
  // User data and GameManager are reached through static calls and not through this app, so they
  // are put back to a known state here; otherwise progress or a destination left by an earlier
  // test could show up in the book.
  CollectionBookTest() {
    pixeltale::RegisterScenes(app.World());
    UserDatabase::SetDataFolder(app.data.Path());
    UserDatabase::GetUserData() = UserDatabase::CreateDefaultUserData();
    app.World().GetServices().preferences.SetInt("AutoLogin", 0);
    GameManager::Instance().DestSceneName.clear();
  }
  // The part and the previous scene are set before the load, since the book opens on that part and
  // goes back to that scene when it is closed. The 40 frames let the opening settle before a test
  // reads the widgets.
  CollectionBook& Open(pixeltale::E_Part part, const std::string& from) {
    auto& game = GameManager::Instance();
    game.part = part;
    game.PrevSceneName = from;
    app.World().LoadSceneNow("CollectionBook");
    app.Frames(40);
    return *app.World().FindByType<CollectionBook>();
  }
  // Index of a picture among the pages of its part.
  static int PageOf(int key) {
    // Counts the keys of the same part that come before the wanted one in container order, so the
    // first picture of a part gives 0. Keys of other parts are passed over, and a key that is not
    // in the container gives -1.
    int index = 0;
    for (const auto& [other, info] : pixeltale::ImageInfoManager::Instance().bigImageInfoContainer) {
      if (other == key) return index;
      if (pixeltale::CollectionPartOfKey(other) == pixeltale::CollectionPartOfKey(key)) ++index;
    }
    return -1;
  }
  // A null node counts as not shown, and so does an active node under an inactive parent.
  static bool Shown(const engine::Node* node) { return node && node->ActiveInHierarchy(); }
  testing_support::HeadlessApp app;
};

TEST_F(CollectionBookTest, UnsolvedPicturesAreCoveredAndPagingStopsAtTheEnds) {
  CollectionBook& book = Open(pixeltale::E_Part::Part1, "Main");
  const int pages = book.part1->ChildCount();
  EXPECT_EQ(pages, 18);
  EXPECT_FALSE(Shown(book.part2.Get()));
  EXPECT_EQ(book._pageText->text, "1/18");
  EXPECT_EQ(book._storyTitleText->text, "");
  EXPECT_FALSE(Shown(&book._afterStoryButton->GetNode()));
  EXPECT_TRUE(Shown(book.part1->Child(0)->Child(1))) << "the cover";
  book.PrevButtonEvent();
  EXPECT_EQ(book.currentPage, 0);
  // From page 0 it takes 17 presses to reach the last of 18 pages; the loop makes 20, so the three
  // extra ones must leave the page where it is.
  for (int i = 0; i < pages + 2; ++i) book.NextButtonEvent();
  EXPECT_EQ(book.currentPage, pages - 1);
  EXPECT_EQ(book._pageText->text, "18/18");
}

TEST_F(CollectionBookTest, SwipesOverThePictureTurnThePages) {
  CollectionBook& book = Open(pixeltale::E_Part::Part1, "Main");
  // Press, move and lift fall on separate frames so that the book sees a drag and not a single
  // jump. The input lambdas run later, while frames pass, hence the capture by value.
  auto swipe = [&](float fromX, float toX) {
    const float y = 1300;  // over the picture
    app.platform.Next([=](engine::Input& input) { input.FingerDown(0, {fromX, y}); });
    app.Frames(1);
    app.platform.Next([=](engine::Input& input) { input.FingerMove(0, {(fromX + toX) / 2, y}); });
    app.Frames(1);
    app.platform.Next([=](engine::Input& input) { input.FingerUp(0, {toX, y}); });
    app.Frames(2);
  };
  swipe(800, 300);
  EXPECT_EQ(book.currentPage, 1) << "to the left: on";
  // The page goes from 1 to 2 and back to 1, which shows that a second swipe onward works before
  // the backward one is judged.
  swipe(800, 300);
  swipe(300, 800);
  EXPECT_EQ(book.currentPage, 1) << "to the right: back";
  // A travel of 2 pixels, against 500 in the real swipes, has to count as a tap.
  swipe(540, 542);
  EXPECT_EQ(book.currentPage, 1) << "a tap turns nothing";
}

TEST_F(CollectionBookTest, SolvedPictureShowsItsStoryAndEpilogueAndTheBookReturnsWhereItCameFrom) {
  UserDatabase::GetUserData().FindMapData(20006)->bClear = true;
  UserDatabase::GetUserData().FindMapData(20005)->bClear = true;
  CollectionBook& book = Open(pixeltale::E_Part::Part1, "Chapter1_5");
  while (book.currentPage < PageOf(20005)) book.NextButtonEvent();
  EXPECT_FALSE(Shown(&book._afterStoryButton->GetNode())) << "solved, but no epilogue";
  EXPECT_FALSE(book._storyTitleText->text.empty());
  // One press is enough because 20006 directly follows 20005 among the pages of this part; the
  // assertion after it stops the test if that order changes.
  book.NextButtonEvent();
  ASSERT_EQ(book.currentPage, PageOf(20006));
  EXPECT_FALSE(Shown(book.part1->Child(book.currentPage)->Child(1))) << "no cover";
  const auto* info = pixeltale::ImageInfoManager::Instance().bigImageInfoContainer.Find(20006);
  EXPECT_EQ(book._storyTitleText->text, info->Title(10));
  ASSERT_TRUE(Shown(&book._afterStoryButton->GetNode()));
  book.AfterStoryButton();
  app.Frames(30);
  ASSERT_TRUE(Shown(&book._afterStoryPopup->GetNode()));
  EXPECT_EQ(book._afterStoryPopup->_descText->text, pixeltale::AfterStoryOf(20006)->en);

  // The back key closes the epilogue first, then the book.
  app.platform.Next([](engine::Input& input) { input.KeyChange(engine::Key::Escape, true); });
  // The key is released two frames after the press is queued, so this is one single press. It may
  // close the epilogue but must not reach the book as well, which the scene name below confirms.
  app.platform.At(app.platform.FrameNumber() + 2, [](engine::Input& input) { input.KeyChange(engine::Key::Escape, false); });
  app.Frames(40);
  EXPECT_FALSE(Shown(&book._afterStoryPopup->GetNode()));
  EXPECT_EQ(app.World().ActiveSceneName(), "CollectionBook");
  book.CloseButton();
  app.Frames(60);
  EXPECT_EQ(app.World().ActiveSceneName(), "Chapter1_5");
  EXPECT_EQ(GameManager::Instance().PrevSceneName, "Chapter1_5") << "the episode has entered since";
}

TEST(AfterStories, EveryEpilogueIsWrittenInTheSevenLanguages) {
  for (int key : {10008, 20006, 30004, 10014, 20011, 30008}) {
    const pixeltale::LocalizedText* text = pixeltale::AfterStoryOf(key);
    ASSERT_NE(text, nullptr) << key;
    // The size counts bytes and not letters, so scripts with several bytes to a letter pass the
    // limit with fewer characters than English does.
    for (const char* language : {text->en, text->fr, text->de, text->ja, text->ko, text->ru, text->es})
      EXPECT_GT(std::string(language).size(), 60u) << key;
  }
  // A picture without an epilogue gives null and not an empty text, so callers have to test the
  // pointer.
  EXPECT_EQ(pixeltale::AfterStoryOf(10001), nullptr);
}

}  // namespace
