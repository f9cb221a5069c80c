/*
 * Drives the big picture popup through the real episode scenes: opening it from a card, playing a
 * tile, coming back with the tile solved, completing the picture and closing it to move the story
 * on. The tests stand in for the puzzle scene by writing its results into UserDatabase and
 * GameManager, then loading the episode as if the player had just returned. Those two are shared
 * by all the tests here, so the state has to be in place before the scene loads. Waits are counted
 * in frames, 60 to a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_image.h"
#include "game/board/board_screen_rects.h"
#include "game/board/canvas_manager.h"
#include "game/services/achievements.h"
#include "game/state/game_manager.h"
#include "game/state/image_info_manager.h"
#include "game/state/user_database.h"
#include "game/story/big_map_popup.h"
#include "game/story/chapter.h"
#include "game/story/illustration.h"
#include "game/story/story_pictures.h"
#include "game/ui/popup.h"
#include "scenes/register_scenes.h"
#include "tests/scenes/menus/menu_test_support.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::BigMapPopup;
using pixeltale::GameManager;
using pixeltale::UserDatabase;

// Keeps the ids in the order they are unlocked and never calls the callback, so code waiting for
// an answer would get none.
struct RecordingAchievements : pixeltale::Achievements {
  void UnlockAchievement(const std::string& id, Callback) override { unlocked.push_back(id); }
  std::vector<std::string> unlocked;
};

// User data and GameManager outlive each test's app, so the constructor puts them back to a fresh
// state. The data folder is the app's own, which keeps saved files apart from other tests.
struct BigMapPopupTest : ::testing::Test {
  BigMapPopupTest() {
    pixeltale::RegisterScenes(app.World());
    UserDatabase::SetDataFolder(app.data.Path());
    UserDatabase::GetUserData() = UserDatabase::CreateDefaultUserData();
    Prefs().SetInt("AutoLogin", 0);
    auto& game = GameManager::Instance();
    game.ClearKeys.clear();
    game.DestSceneName.clear();
    game.PrevSceneName.clear();
  }
  engine::Preferences& Prefs() { return app.World().GetServices().preferences; }
  // Back in `scene` from a tile of `key`.
  BigMapPopup& ReturnFromTile(const std::string& scene, int key) {
    // Coming from "Ingame" with a picture key is what makes the episode open that picture straight
    // away, so both are set before the load.
    auto& game = GameManager::Instance();
    game.PrevSceneName = "Ingame";
    game.ImageKey = key;
    app.World().LoadSceneNow(scene);
    app.Frames(2);
    // Each load builds a new popup, so callers go on with the reference returned here and not an
    // earlier one.
    return *app.World().FindByType<BigMapPopup>();
  }
  void Solve(int key) {
    auto& record = *UserDatabase::GetUserData().FindMapData(key);
    // A picture is cut into 25 tiles, and both the tiles and the picture's own flag are set, as
    // the two are stored separately.
    record.completeDivision.assign(25, true);
    record.bClear = true;
  }
  // The index t is also the tile's place in completeDivision: child 12 shows whether
  // completeDivision[12] is solved.
  engine::UiImage& TileImage(BigMapPopup& popup, int t) { return *popup._tiles->Child(t)->GetComponent<engine::UiImage>(); }
  bool Shown(engine::Node* node) { return node && node->ActiveInHierarchy(); }
  testing_support::HeadlessApp app;
};

TEST_F(BigMapPopupTest, FirstStoryPictureRevealsATileSolvedSinceAndOffersOnlyItsThreeTiles) {
  app.World().LoadSceneNow("Chapter1_1");
  app.Frames(120);  // the episode settles, then its panel unfolds the picture's card
  auto* stage = app.World().FindByName("Stage10001");
  ASSERT_NE(stage, nullptr);
  menu_testing::Tap(app, *stage, 40);
  auto* popup = app.World().FindByType<BigMapPopup>();
  ASSERT_TRUE(popup && Shown(&popup->GetNode()));
  EXPECT_EQ(popup->_progressText->text, "0 / 3");
  EXPECT_EQ(popup->sizeText->text, "10X10");
  EXPECT_EQ(popup->_storyTitleText->text, "???");
  // This picture has only three playable tiles. Tile 0 is not one of them and tile 12 is, which
  // the tap below relies on.
  EXPECT_FALSE(popup->_tiles->Child(0)->GetComponent<engine::Button>()->bInteractable);
  menu_testing::Tap(app, *popup->_tiles->Child(12), 2);
  auto& game = GameManager::Instance();
  EXPECT_EQ(app.World().ActiveSceneName(), "Ingame");
  EXPECT_EQ(game.GridIndex, 12);
  EXPECT_EQ(game.PrevSceneName, "Chapter1_1");
  EXPECT_EQ(game.Category, "10");

  UserDatabase::GetUserData().FindMapData(10001)->completeDivision[12] = true;
  // A clear key is the picture's key, an underscore and the tile's index. It marks what was solved
  // just now, while completeDivision holds what is solved at all. The popup needs both to count
  // the tile and still animate it.
  game.ClearKeys = {"10001_12"};
  BigMapPopup& back = ReturnFromTile("Chapter1_1", 10001);
  ASSERT_TRUE(Shown(&back.GetNode())) << "back from the tile: straight to the picture";
  EXPECT_EQ(back._progressText->text, "1 / 3");
  EXPECT_TRUE(game.ClearKeys.empty());
  // The tile already counts in the progress, yet its image starts transparent so that it can fade
  // in.
  EXPECT_LT(TileImage(back, 12).color.a, 0.01f);
  app.Frames(20);  // 0.33 s: still waiting
  EXPECT_LT(TileImage(back, 12).color.a, 0.01f);
  app.Frames(40);
  EXPECT_FLOAT_EQ(TileImage(back, 12).color.a, 1);
  EXPECT_TRUE(TileImage(back, 11).sprite.image == back.tileSprites[0].image);
}

TEST_F(BigMapPopupTest, CompletingThePictureShowsItsIllustrationAndClosingMovesTheStoryOnOnce) {
  RecordingAchievements achievements;
  pixeltale::Achievements::Install(&achievements);
  Solve(10004);
  // The key without an index says the whole picture has just been completed, which brings the
  // illustration and the achievement.
  GameManager::Instance().ClearKeys = {"10004_3", "10004"};
  BigMapPopup& popup = ReturnFromTile("Chapter1_2", 10004);
  EXPECT_TRUE(GameManager::Instance().ClearKeys.empty());
  EXPECT_EQ(popup._progressText->text, "25 / 25");
  ASSERT_TRUE(popup.mIllust);
  auto* motion = popup.mIllust->GetComponent<pixeltale::Illustration>();
  ASSERT_NE(motion, nullptr);
  // The illustration exists from the start but must not move until the tiles have given way to it.
  EXPECT_FALSE(motion->IsStart);
  app.Frames(150);
  EXPECT_FALSE(Shown(popup._tiles.Get())) << "the tiles gave way to the illustration";
  EXPECT_TRUE(Shown(&popup._swapButton->GetNode()));
  EXPECT_TRUE(motion->IsStart);
  const auto* info = pixeltale::ImageInfoManager::Instance().bigImageInfoContainer.Find(10004);
  EXPECT_EQ(popup._storyTitleText->text, info->Title(10));
  // Comparing the whole list also proves that the achievement is unlocked once and with no other
  // beside it.
  EXPECT_EQ(achievements.unlocked, std::vector<std::string>{"achievement_ep1_chapter_2_complete"})
      << "the episode's own achievement, one the achievements list knows";
  pixeltale::Achievements::Install(nullptr);

  // Swapping brings the tiles back, playable again.
  popup.SwapButton();
  app.Frames(60);
  EXPECT_TRUE(Shown(popup._tiles.Get()));
  EXPECT_FALSE(motion->IsStart);
  EXPECT_FLOAT_EQ(TileImage(popup, 24).color.a, 1);

  popup.CloseButton();
  app.Frames(50);
  const int index = pixeltale::StoryPictureIndex(10004);
  // True means the clear animation is still to be played. Playing it turns the flag off, and that
  // is why the second closing below stays in the episode.
  EXPECT_FALSE(UserDatabase::GetUserData().chapterClearAnimList[index]) << "its clear animation has played";
  // Ends as soon as the scene changes, or after 300 frames, about five seconds, so a stuck exit
  // fails the next check instead of hanging.
  for (int i = 0; i < 300 && app.World().ActiveSceneName() == "Chapter1_2"; ++i) app.Frames(1);  // its exit animation
  EXPECT_EQ(app.World().ActiveSceneName(), "CutScene2") << "the episode moved the story on";

  // Opened and closed again later: the episode's panel comes back instead.
  BigMapPopup& again = ReturnFromTile("Chapter1_2", 10004);
  app.Frames(60);
  again.CloseButton();
  app.Frames(60);
  EXPECT_EQ(app.World().ActiveSceneName(), "Chapter1_2");
  EXPECT_TRUE(Shown(app.World().FindByName("ChapterUI")));
}

TEST_F(BigMapPopupTest, TheLastPartOnePictureLeadsToTheEndingOnlyOnce) {
  // The ending needs the whole of part one solved, not just the picture the player comes back
  // from.
  for (const auto& [key, info] : pixeltale::ImageInfoManager::Instance().bigImageInfoContainer)
    if (pixeltale::StoryPartOfKey(key) == 1) Solve(key);
  BigMapPopup& popup = ReturnFromTile("Chapter1_7", 30004);
  app.Frames(60);
  EXPECT_TRUE(popup.bEnding);
  EXPECT_FALSE(popup.bEnding2);
  popup.CloseButton();
  app.Frames(70);
  EXPECT_TRUE(UserDatabase::GetUserData().bEnding);
  EXPECT_TRUE(Prefs().HasKey("Ending"));
  EXPECT_EQ(app.World().ActiveSceneName(), "Ending");

  // Seen on another device (flag stored, user data not): no white screen, the panel again.
  UserDatabase::GetUserData().bEnding = false;
  // The "Ending" preference is still set from the first closing, so the popup must trust it, skip
  // the ending and set the user data flag again.
  BigMapPopup& again = ReturnFromTile("Chapter1_7", 30004);
  app.Frames(60);
  again.CloseButton();
  app.Frames(90);
  EXPECT_EQ(app.World().ActiveSceneName(), "Chapter1_7");
  EXPECT_TRUE(UserDatabase::GetUserData().bEnding);
  EXPECT_FALSE(Shown(&again._fadeImage->GetNode()));
}

// Where the safe area is narrowed (landscape screens, whose episodes widen their camera), one
// backdrop still dims the whole screen, and the board keeps to the safe area.
TEST(BigMapPopupScreenTest, OneBackdropCoversTheWholeScreenAndTheBoardKeepsToTheSafeArea) {
  for (auto [width, height] : {std::pair{2048, 1536}, {1920, 1080}, {1080, 1920}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    engine::HeadlessConfig config;
    config.width = width;
    config.height = height;
    // Each size gets its own app because the screen size is fixed by the configuration it is built
    // with.
    testing_support::HeadlessApp app(config);
    pixeltale::RegisterScenes(app.World());
    UserDatabase::SetDataFolder(app.data.Path());
    UserDatabase::LoadUserData();
    GameManager::Instance().ImageKey = 10001;
    app.World().LoadSceneNow("Chapter1_1");
    app.Frames(2);
    auto* chapter = app.World().FindByType<pixeltale::Chapter>();
    ASSERT_TRUE(chapter && chapter->bigMapPopup && chapter->canvasManager);
    BigMapPopup& popup = *chapter->bigMapPopup;
    popup.Open(nullptr);
    app.Frames(30);

    engine::Rect backdrop = pixeltale::UiScreenRect(*popup.backgroundImage->GetNode().GetComponent<engine::UiRect>());
    // The rectangles are in screen pixels, so one pixel of rounding is allowed at each edge.
    EXPECT_NEAR(backdrop.x, 0, 1);
    EXPECT_NEAR(backdrop.y, 0, 1);
    EXPECT_NEAR(backdrop.XMax(), width, 1);
    EXPECT_NEAR(backdrop.YMax(), height, 1);
    engine::Rect safe = pixeltale::UiScreenRect(*chapter->canvasManager->safeArea);
    engine::Rect board = pixeltale::UiScreenRect(*popup.boardList[0]->GetComponent<engine::UiRect>());
    EXPECT_GE(board.x, safe.x);
    EXPECT_LE(board.XMax(), safe.XMax());
    EXPECT_GE(board.y, safe.y);
    EXPECT_LE(board.YMax(), safe.YMax());
  }
}

}  // namespace
