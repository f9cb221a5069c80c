/*
 * Checks the boards that end a puzzle: their animation, texts, stored counts and where their
 * buttons lead. Most tests open a puzzle, edit the static progress record or GameManager, open a
 * board through the ingame object and advance frames before reading it or pressing a button.
 * Recorders stand in for achievements and the review prompt during each fixture test. The practice
 * test builds the boards into the HowTo scene itself, and the command line test runs the headless
 * program as a separate process and reads its state dump.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/puzzle/fail_board.h"
#include "game/puzzle/ingame.h"
#include "game/puzzle/success_board.h"
#include "game/services/achievements.h"
#include "game/services/review_prompt.h"
#include "game/services/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/image_info_manager.h"
#include "game/state/language.h"
#include "game/state/preference_keys.h"
#include "game/state/user_database.h"
#include "scenes/ingame/result_boards_scene.h"
#include "tests/support/opened_puzzle.h"

namespace {

using pixeltale::GameManager;
using pixeltale::UserDatabase;

struct RecordingAchievements : pixeltale::Achievements {
  // Ids are kept in call order and the callback is not called. Nothing clears the list, so it
  // gathers over every Open within one test; gtest makes a new fixture, and with it a new list,
  // for the next test.
  void UnlockAchievement(const std::string& id, Callback) override { unlocked.push_back(id); }
  std::vector<std::string> unlocked;
};

struct RecordingReviewPrompt : pixeltale::ReviewPrompt {
  void Show() override { ++shown; }
  int shown = 0;
};

// Frames are 1/60 s. At 1080 x 1920 the bottom reserve is 50 canvas units, so the buttons
// come to rest at anchored y 210.
constexpr float kButtonRestY = 210;

struct ResultBoardsTest : ::testing::Test {
  // Null until a test opens a puzzle; World, Success and Fail all reach through it.
  std::unique_ptr<testing_support::OpenedPuzzle> puzzle;
  RecordingAchievements achievements;
  RecordingReviewPrompt review;

  void SetUp() override {
    pixeltale::Achievements::Install(&achievements);
    pixeltale::ReviewPrompt::Install(&review);
  }
  // Runs before the fixture's members are destroyed, so no installed pointer outlives its
  // recorder.
  void TearDown() override {
    pixeltale::Achievements::Install(nullptr);
    pixeltale::ReviewPrompt::Install(nullptr);
  }
  engine::World& World() { return puzzle->app.World(); }
  void Open(int key, int tile = 0, const char* from = "Main") {
    puzzle.reset();  // one application at a time: each makes its world the current one
    puzzle = std::make_unique<testing_support::OpenedPuzzle>(key, tile, from);
    // A failed ASSERT in a helper returns from the helper only, not from the test that called it.
    ASSERT_NE(puzzle->ingame, nullptr);
    // The record is static and other tests of this binary leave progress in it.
    UserDatabase::GetUserData() = UserDatabase::CreateDefaultUserData();
    // The integer division comes first: 1001 / 1000 * 5 + 5 gives 10, and 2001 gives 15. Keys from
    // 10000 up get an empty category.
    GameManager::Instance().Category = key < 10000 ? std::to_string(key / 1000 * 5 + 5) : "";
  }
  // The key has to be in the default record. The reference leads into the record that Open
  // replaces, so take it after Open.
  pixeltale::MapData& Progress(int key) { return *UserDatabase::GetUserData().FindMapData(key); }
  // Finds the board even while it is hidden; the fail board test relies on this to check that it
  // stayed inactive.
  pixeltale::SuccessBoard& Success() { return *World().FindByType<pixeltale::SuccessBoard>(); }
  pixeltale::FailBoard& Fail() { return *World().FindByType<pixeltale::FailBoard>(); }
  // Reads the anchored y at the moment of the call. It is the resting place only once the slide
  // has ended; earlier readings show that a button is still on its way.
  static float RestingY(const engine::Handle<engine::Button>& button) {
    return button->GetNode().GetComponent<engine::UiRect>()->AnchoredPosition().y;
  }
  // Presses a button the way a click does and lets the scene load happen.
  void Press(const engine::Handle<engine::Button>& button) {
    // Invoking the event skips hit testing, so a button can be pressed while it is still below the
    // screen, as the next button test does after 2 frames.
    button->onClick.Invoke();
    puzzle->app.Frames(1);
  }
};

TEST_F(ResultBoardsTest, SuccessBoardRevealsThePictureThenBringsTheButtons) {
  Open(1001);
  // The board is opened without playing the puzzle, so the clear is entered by hand.
  Progress(1001).bClear = true;
  puzzle->ingame->OpenSuccessBoard();
  puzzle->app.Frames(1);
  auto& board = Success();
  ASSERT_TRUE(board.GetNode().ActiveInHierarchy());
  EXPECT_TRUE(pixeltale::SoundManager::Instance().IsPlaySFX("Clear"));
  EXPECT_EQ(achievements.unlocked, std::vector<std::string>{"achievement_10x10_start"});
  EXPECT_EQ(board.sizeTextImage->sprite.image, board.sizeTextSprites[0].image);
  const auto& picture = board.resultImage->sprite.image;
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 10);
  EXPECT_EQ(picture->filter, engine::FilterMode::Point);
  EXPECT_EQ(board.resultImage->fillAmount, 0);
  EXPECT_EQ(board.resultText->text, "Red apple");
  EXPECT_EQ(board.resultText->visibleCharacters, 0) << "typing waits 0.5 s";
  EXPECT_LT(RestingY(board.nextButton), 0) << "the buttons wait below the screen";

  // This makes 61 frames, about 1.02 s: just past the end of the fill at 1.0 s, with the buttons
  // still moving. The 31 frames after it reach 92, about 1.53 s, when they are at rest.
  puzzle->app.Frames(60);
  EXPECT_FLOAT_EQ(board.resultImage->fillAmount, 1) << "filled after 0.5 s + 0.5 s";
  EXPECT_LT(RestingY(board.nextButton), kButtonRestY);
  EXPECT_FALSE(World().GetServices().preferences.HasKey(pixeltale::prefs::kReview));
  puzzle->app.Frames(31);
  EXPECT_FLOAT_EQ(RestingY(board.listButton), kButtonRestY);
  EXPECT_FLOAT_EQ(RestingY(board.nextButton), kButtonRestY);
  EXPECT_EQ(World().GetServices().preferences.GetInt(pixeltale::prefs::kReview), 1)
      << "counted once the next button has arrived";
  puzzle->app.Frames(60);
  // 152 frames, about 2.53 s, exceed the 0.5 s wait plus 1.8 s of typing. The finished label holds
  // -1, not the length of its text.
  EXPECT_EQ(board.resultText->visibleCharacters, -1) << "\"Red apple\" is typed in 1.8 s";
  EXPECT_EQ(board.effectImage->color.a, 0) << "the effect has come and gone";
  EXPECT_FLOAT_EQ(board.effectImage->GetNode().LocalPosition().x, pixeltale::SuccessBoard::kEffectMoveX);
}

// The longest catalogue title of each language stays inside the card on a small phone.
TEST_F(ResultBoardsTest, LongTitlesFitTheCard) {
  struct Case {
    int language, key;
    const char* from;
  };
  for (const Case& c : {Case{pixeltale::kEnglish, 10005, "Chapter1_1"}, Case{pixeltale::kKorean, 20007, "Chapter2_1"},
                        Case{pixeltale::kJapanese, 3009, "Main"}, Case{pixeltale::kGerman, 20011, "Chapter2_1"},
                        Case{pixeltale::kFrench, 1074, "Main"}, Case{pixeltale::kSpanish, 10004, "Chapter1_1"},
                        Case{pixeltale::kRussian, 2048, "Main"}}) {
    SCOPED_TRACE(c.language);
    puzzle.reset();
    // Open has no screen size parameter, so this loop repeats its steps for a 720 x 1280 screen:
    // drop the old application first, then build the new one and reset the record.
    puzzle = std::make_unique<testing_support::OpenedPuzzle>(c.key, 0, c.from, 720, 1280);
    UserDatabase::GetUserData() = UserDatabase::CreateDefaultUserData();
    pixeltale::ImageInfoManager::Instance().SetLanguage(c.language);
    Progress(c.key).bClear = true;
    puzzle->ingame->OpenSuccessBoard();
    puzzle->app.Frames(2);
    engine::Label& title = *Success().resultText;
    engine::Rect rect = title.GetNode().GetComponent<engine::UiRect>()->LocalRect();
    engine::Vec2 box{rect.width, rect.height};
    const engine::TextLayoutResult& laidOut = title.Layout();
    // An empty title would fit any box, so a minimum length keeps the size checks meaningful.
    EXPECT_GE(title.text.size(), 9u) << title.text;
    EXPECT_LE(laidOut.size.x, box.x) << title.text;
    EXPECT_LE(laidOut.size.y, box.y) << title.text;
    // Cutting or shrinking the text could also satisfy the two size limits, so this check and the
    // next rule out both.
    EXPECT_FALSE(laidOut.bTruncated) << title.text;
    EXPECT_GE(laidOut.fontSize, 32) << title.text << ": still a title";
  }
  // The manager is a shared instance that outlives this test, so English is put back for tests
  // that expect English titles.
  pixeltale::ImageInfoManager::Instance().SetLanguage(pixeltale::kEnglish);
}

TEST_F(ResultBoardsTest, TwentiethSuccessAsksForAReview) {
  struct Case {
    int stored;  // -1: absent
    int expected;
    int shown;
  };
  // Only the step from 19 to 20 asks. An absent count becomes 1, 20 moves on to 21 without asking
  // again, and the largest int stays put instead of overflowing.
  for (const Case& c : {Case{-1, 1, 0}, Case{19, 20, 1}, Case{20, 21, 0},
                        Case{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0}}) {
    // The recorder belongs to the fixture, so its count would carry over from the previous case.
    review.shown = 0;
    Open(1001);
    auto& preferences = World().GetServices().preferences;
    if (c.stored >= 0) preferences.SetInt(pixeltale::prefs::kReview, c.stored);
    puzzle->ingame->OpenSuccessBoard();
    // The count is written once the next button has arrived, which the first test finds done after
    // 92 frames.
    puzzle->app.Frames(100);
    EXPECT_EQ(preferences.GetInt(pixeltale::prefs::kReview), c.expected) << c.stored;
    EXPECT_EQ(review.shown, c.shown) << c.stored;
  }
}

TEST_F(ResultBoardsTest, TiledPictureShowsItsTileCountAndListReopensItsPopup) {
  Open(1007, 1);
  // Two tiles with only the open one, index 1, solved: the board then shows "1 / 2" in place of a
  // title.
  Progress(1007).completeDivision = {false, true};
  puzzle->ingame->OpenSuccessBoard();
  puzzle->app.Frames(100);
  auto& board = Success();
  EXPECT_EQ(board.resultText->text, "1 / 2");
  Press(board.listButton);
  EXPECT_EQ(World().ActiveSceneName(), "Main");
  EXPECT_FALSE(GameManager::Instance().IsNormalBigClear);
  EXPECT_EQ(GameManager::Instance().PrevSceneName, "Ingame");
}

TEST_F(ResultBoardsTest, NextButtonOpensTheNextPuzzleOrGoesBack) {
  struct Case {
    const char* name;
    int key, tile;
    const char* from;
    int prevClearCount;
    std::vector<int> solvedTiles;  // of a big picture
    const char* scene;             // loaded after the press
    int imageKey, gridIndex;
  };
  // Indexes 0 to 24. The loop below writes by index, so the default record has to hold at least 25
  // entries for picture 10002.
  const std::vector<int> allTiles = [] {
    std::vector<int> t;
    for (int i = 0; i < 25; ++i) t.push_back(i);
    return t;
  }();
  for (const Case& c : {
           Case{"next single picture", 1001, 0, "Main", 5, {}, "Ingame", 1002, 0},
           Case{"new award first", 1001, 0, "Main", 4, {}, "Main", 1001, 0},
           Case{"next tile of a big picture", 10002, 3, "Chapter1_1", -1, {0, 1, 2, 3, 5}, "Ingame", 10002, 4},
           Case{"big picture complete", 10002, 24, "Chapter1_1", -1, allTiles, "Chapter1_1", 10002, 24},
       }) {
    Open(c.key, c.tile, c.from);
    auto& game = GameManager::Instance();
    // Five pictures are marked cleared below. A previous count of 5 means nothing new was reached,
    // and next opens 1002; with 4, this success is the fifth clear, and next returns to Main for
    // the award.
    game.PrevNormalClearCount = c.prevClearCount;
    if (c.key < 10000) {
      // Five clears (all but 1002): the first award of "10" takes five.
      for (int key = 1001; key <= 1006; ++key) Progress(key).bClear = key != 1002;
    } else {
      // With tiles 0, 1, 2, 3 and 5 solved, next leads from tile 3 to 4, the only gap among the
      // first six. With all 25 solved it leaves for the chapter, and GridIndex stays at 24.
      auto& tiles = Progress(c.key).completeDivision;
      std::fill(tiles.begin(), tiles.end(), false);
      for (int t : c.solvedTiles) tiles[t] = true;
    }
    puzzle->ingame->OpenSuccessBoard();
    puzzle->app.Frames(2);
    Press(Success().nextButton);
    EXPECT_EQ(World().ActiveSceneName(), c.scene) << c.name;
    EXPECT_EQ(game.ImageKey, c.imageKey) << c.name;
    EXPECT_EQ(game.GridIndex, c.gridIndex) << c.name;
    if (std::string(c.scene) != "Ingame") {
      EXPECT_EQ(game.PrevSceneName, "Ingame") << c.name;
    }
  }
}

TEST_F(ResultBoardsTest, FailBoardFadesItsTextInAndOffersListAndRetry) {
  // Either button leaves the scene, so each one needs a freshly opened puzzle.
  for (bool bRetry : {false, true}) {
    Open(2001);
    puzzle->ingame->OpenFailBoard();
    puzzle->app.Frames(1);
    auto& board = Fail();
    ASSERT_TRUE(board.GetNode().ActiveInHierarchy());
    EXPECT_FALSE(Success().GetNode().ActiveInHierarchy());
    EXPECT_TRUE(pixeltale::SoundManager::Instance().IsPlaySFX("Fail"));
    EXPECT_EQ(board.sizeTextImage->sprite.image, board.sizeTextSprites[1].image);
    EXPECT_LT(board.failTextImage->color.a, 1);
    // After 31 frames, about 0.52 s, the buttons are already at rest; those of the success board
    // are still moving at 61.
    puzzle->app.Frames(30);
    EXPECT_FLOAT_EQ(board.failTextImage->color.a, 1);
    EXPECT_FLOAT_EQ(RestingY(board.retryButton), kButtonRestY);
    Press(bRetry ? board.retryButton : board.listButton);
    EXPECT_EQ(World().ActiveSceneName(), bRetry ? "Ingame" : "Main");
    // A retry keeps Main, the scene the puzzle was opened from, while leaving by the list records
    // Ingame.
    EXPECT_EQ(GameManager::Instance().PrevSceneName, bRetry ? "Main" : "Ingame");
  }
}

TEST_F(ResultBoardsTest, HowToPracticeLeadsOnInTheStoryOrHome) {
  struct Case {
    int intro;
    const char* destination;
  };
  for (const Case& c : {Case{2, "Chapter1_3"}, Case{3, "Main"}}) {
    Open(1001);
    // Open serves only to provide the application and a fresh record here; its puzzle scene is
    // replaced at once.
    World().LoadSceneNow("HowTo");
    auto boards = pixeltale::BuildResultBoards(World(), *World().FindByName("SafeArea"));
    // With 2 stored, the next button follows DestSceneName to Chapter1_3. With 3, the list button
    // goes to Main although DestSceneName is set the same way.
    World().GetServices().preferences.SetInt(pixeltale::prefs::kIntro, c.intro);
    GameManager::Instance().DestSceneName = "Chapter1_3";
    boards.showSuccessBoard();
    puzzle->app.Frames(100);
    auto& board = *boards.successBoard;
    EXPECT_FALSE(board.sizeTextImage->GetNode().ActiveSelf());
    EXPECT_EQ(board.resultText->text, "high heel");
    EXPECT_TRUE(achievements.unlocked.empty());
    EXPECT_FALSE(World().GetServices().preferences.HasKey(pixeltale::prefs::kReview)) << "practice is not counted";
    Press(c.intro == 2 ? board.nextButton : board.listButton);
    EXPECT_EQ(World().ActiveSceneName(), c.destination) << c.intro;
  }
}

// A puzzle opened from the command line carries the size category its badge shows: a big
// picture's is its tile size, not its key range.
TEST(PuzzleCommandLineTest, CategoryComesFromTheTileSize) {
  struct Case {
    int key, tile;
    const char* category;
  };
  testing_support::TempDir dir;
  // The arithmetic in Open would turn 10001 into 55, whereas the program has to report 10 for it.
  for (const Case& c : {Case{1001, 0, "10"}, Case{2001, 0, "15"}, Case{10001, 0, "10"}, Case{20001, 3, "15"},
                        Case{30004, 24, "20"}}) {
    std::string state = dir.Path() + "/state.json";
    std::string command = std::string("'") + PIXELTALE_BIN_DIR + "/pixeltale-headless' --puzzle " +
                          std::to_string(c.key) + " --tile " + std::to_string(c.tile) + " --frames 3 --data-dir '" +
                          dir.Path() + "/data' --dump-state '" + state + "' >/dev/null 2>&1";
    // The cases share one state file. Stopping on a non-zero status keeps the dump of the case
    // before from being read as this one's.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    nlohmann::json dump = nlohmann::json::parse(std::ifstream(state));
    EXPECT_EQ(dump["game"]["Category"].get<std::string>(), c.category) << c.key;
  }
}

}  // namespace
