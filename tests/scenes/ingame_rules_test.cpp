/*
 * Plays puzzles by setting the drag state and calling the move routine directly, then checks
 * lives, saved boards, completion and the option handlers. Right and wrong cells are chosen from
 * the solution itself, so the tests hold no picture data. The success and failure boards are
 * replaced by counters, and frames are run where those boards appear after a delay. The last test
 * makes its final move in a forked child that the system kills during a save, then restarts from
 * the same folder.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/services.h"
#include "engine/render/text/world_label.h"
#include "engine/ui/label.h"
#include "game/puzzle/ingame.h"
#include "game/puzzle/play_state.h"
#include "game/state/encryption.h"
#include "game/state/game_manager.h"
#include "game/state/user_data_json.h"
#include "game/state/user_database.h"
#include "tests/support/opened_puzzle.h"

namespace {

using pixeltale::Ingame;
using pixeltale::MouseDirection;
using testing_support::OpenedPuzzle;

// A tap is a drag that starts and ends on one cell and has no direction; the three fields must be
// set before FillTileOnKeyUp reads the move from them.
void Tap(Ingame& ingame, int x, int y, bool bFill = true) {
  ingame.mouseDirection = MouseDirection::None;
  ingame.initialTouchIndexOnBoard = {x, y};
  ingame.currentTouchIndexOnBoard = {x, y};
  ingame.FillTileOnKeyUp(bFill);
}

// Lists cells by solution, not by what has been marked, column by column from x 0. The order is
// fixed for a picture, so empty[0] names the same cell before and after a Reopen.
std::vector<std::pair<int, int>> Cells(const Ingame& ingame, bool bFilled) {
  std::vector<std::pair<int, int>> out;
  for (int x = 0; x < ingame.Size(); ++x)
    for (int y = 0; y < ingame.Size(); ++y)
      if (ingame.IsSolutionFilled(x, y) == bFilled) out.emplace_back(x, y);
  return out;
}

// Taps only cells that are still empty, so it can also finish a board that has been begun.
void SolveAll(Ingame& ingame) {
  for (auto [x, y] : Cells(ingame, true))
    if (ingame.model.tileChecker.At(x, y) == pixeltale::kCellEmpty) Tap(ingame, x, y);
}

struct RulesTest : ::testing::Test {
  // Sets the callbacks on the Ingame the puzzle holds at that moment, so a test that reopens the
  // puzzle calls this again to keep counting. The counters belong to the fixture and add up across
  // reopens.
  void Watch(OpenedPuzzle& puzzle) {
    puzzle.ingame->showSuccessBoard = [this] { ++successes; };
    puzzle.ingame->showFailBoard = [this] { ++failures; };
  }
  engine::Preferences& Prefs(OpenedPuzzle& puzzle) { return puzzle.app.World().GetServices().preferences; }
  int successes = 0, failures = 0;
};

TEST_F(RulesTest, TheTenthWrongCellEndsThePuzzle) {
  OpenedPuzzle puzzle(1001);
  Watch(puzzle);
  Ingame& ingame = *puzzle.ingame;
  auto empty = Cells(ingame, false);
  ASSERT_GE(empty.size(), 10u);
  // The first wrong cell is tapped alone to see that a move is saved under the picture's key; the
  // loop below adds nine more, which takes the ten lives to 0.
  Tap(ingame, empty[0].first, empty[0].second);
  EXPECT_TRUE(Prefs(puzzle).HasKey("1001")) << "every move is saved";
  for (int i = 1; i < 10; ++i) Tap(ingame, empty[i].first, empty[i].second);
  EXPECT_EQ(ingame.Life(), 0);
  EXPECT_FALSE(ingame.bPlayingGame);
  EXPECT_EQ(ingame.heartCountText->text, "X 0");
  EXPECT_FALSE(Prefs(puzzle).HasKey("1001")) << "a lost board is not kept";
  // 30 frames fall short of the one-second wait, and the 40 after them bring the total to 70, past
  // it.
  puzzle.app.Frames(30);
  EXPECT_EQ(failures, 0) << "the failure board waits a second";
  puzzle.app.Frames(40);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(successes, 0);
}

TEST_F(RulesTest, ResumedBoardCostsALifePerWrongCell) {
  OpenedPuzzle puzzle(1001);
  auto empty = Cells(*puzzle.ingame, false);
  auto filled = Cells(*puzzle.ingame, true);
  for (int i = 0; i < 3; ++i) Tap(*puzzle.ingame, empty[i].first, empty[i].second);
  Tap(*puzzle.ingame, filled[0].first, filled[0].second);
  // Kept before the puzzle reopens, so that a damaged copy can be stored further down.
  std::string saved = Prefs(puzzle).GetString("1001");
  puzzle.Reopen();
  // Ten lives less the three wrong cells; the fourth tap was right and costs nothing.
  EXPECT_EQ(puzzle.ingame->Life(), 7);
  EXPECT_EQ(puzzle.ingame->model.tileChecker.At(empty[0].first, empty[0].second), pixeltale::kCellWrong);
  EXPECT_EQ(puzzle.ingame->model.tileChecker.At(filled[0].first, filled[0].second), pixeltale::kCellFilled);

  // Dropping the first character leaves the board one short, which must give a fresh start with
  // all ten lives and remove the stored entry.
  Prefs(puzzle).SetString("1001", saved.substr(1));
  puzzle.Reopen();
  EXPECT_EQ(puzzle.ingame->Life(), 10) << "a stored board of the wrong length is discarded";
  EXPECT_FALSE(Prefs(puzzle).HasKey("1001"));
}

TEST_F(RulesTest, CutPictureIsClearedTileByTile) {
  OpenedPuzzle puzzle(1007, 0);
  Watch(puzzle);
  SolveAll(*puzzle.ingame);
  EXPECT_FALSE(puzzle.ingame->bPlayingGame);
  auto& game = pixeltale::GameManager::Instance();
  // Only the tile's own key is listed, as the picture still has an unsolved tile; bClear stays
  // false for the same reason.
  EXPECT_EQ(game.ClearKeys, (std::vector<std::string>{"1007_0"}));
  const auto* progress = pixeltale::UserDatabase::GetUserData().FindMapData(1007);
  ASSERT_NE(progress, nullptr);
  EXPECT_FALSE(progress->bClear);
  EXPECT_TRUE(pixeltale::UserDatabase::HasUserDataFile()) << "completion saves the progress";
  puzzle.app.Frames(70);
  EXPECT_EQ(successes, 1);

  // The tile is chosen before the Reopen, which then opens tile 1 of the same picture.
  game.GridIndex = 1;
  puzzle.Reopen();
  Watch(puzzle);
  SolveAll(*puzzle.ingame);
  // The list lives in the GameManager and so still holds the first tile's key. Solving the second
  // tile adds its own key and then the key of the whole picture.
  EXPECT_EQ(game.ClearKeys, (std::vector<std::string>{"1007_0", "1007_1", "1007"}));
  EXPECT_TRUE(pixeltale::UserDatabase::GetUserData().FindMapData(1007)->bClear);

  // Emptied so that only new announcements would show; GridIndex is still 1, so the tile solved
  // again is the one just finished.
  game.ClearKeys.clear();
  puzzle.Reopen();
  SolveAll(*puzzle.ingame);
  EXPECT_TRUE(game.ClearKeys.empty()) << "solving a solved tile again announces nothing";
}

TEST_F(RulesTest, MoveThatSolvesAndCostsTheLastLifeFails) {
  OpenedPuzzle puzzle(1001);
  Watch(puzzle);
  // With automatic crossing off, finished lines leave their empty cells unmarked, so the cells
  // planned for later moves stay open. Crosses set when the board opened remain, which is why the
  // searches below also ask for an unmarked cell.
  Prefs(puzzle).SetInt("AutoFill", 0);
  Ingame& ingame = *puzzle.ingame;
  // A filled cell with an empty cell right of it in the same row: the drag's last two cells.
  int lastX = -1, lastY = -1;
  for (auto [x, y] : Cells(ingame, true))
    if (x + 1 < ingame.Size() && !ingame.IsSolutionFilled(x + 1, y) &&
        ingame.model.tileChecker.At(x + 1, y) == pixeltale::kCellEmpty) {
      lastX = x;
      lastY = y;
      break;
    }
  ASSERT_GE(lastX, 0);
  auto empty = Cells(ingame, false);
  // Nine wrong cells take the lives from 10 to 1. The cell right of the chosen one is spared,
  // since the final drag needs it to cost the last life.
  int wrong = 0;
  for (auto [x, y] : empty)
    if (wrong < 9 && !(x == lastX + 1 && y == lastY) && ingame.model.tileChecker.At(x, y) == 0) {
      Tap(ingame, x, y);
      ++wrong;
    }
  for (auto [x, y] : Cells(ingame, true))
    if (!(x == lastX && y == lastY)) Tap(ingame, x, y);
  ASSERT_EQ(ingame.Life(), 1);
  // The drag covers two cells: the first completes the picture, the second is wrong and takes the
  // last life. The whole move must count as a failure, with no success board and no cleared key.
  ingame.initialTouchIndexOnBoard = {lastX, lastY};
  ingame.currentTouchIndexOnBoard = {lastX + 1, lastY};
  // Set by hand, since a drag over more than one cell needs a direction and Tap gives none.
  ingame.mouseDirection = MouseDirection::Right;
  ingame.FillTileOnKeyUp(true);
  EXPECT_EQ(ingame.Life(), 0);
  puzzle.app.Frames(70);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(successes, 0);
  EXPECT_TRUE(pixeltale::GameManager::Instance().ClearKeys.empty());
}

TEST_F(RulesTest, SwitchingLivesOnTurnsWrongFillsIntoWrongCells) {
  OpenedPuzzle puzzle(1001);
  Ingame& ingame = *puzzle.ingame;
  Prefs(puzzle).SetInt("LifeMode", 0);
  auto empty = Cells(ingame, false);
  Tap(ingame, empty[0].first, empty[0].second);
  Tap(ingame, empty[1].first, empty[1].second);
  // With lives off a wrong fill is kept as an ordinary fill and not judged.
  EXPECT_EQ(ingame.model.tileChecker.At(empty[0].first, empty[0].second), pixeltale::kCellFilled);
  // Calls the handler directly. It must judge the fills already on the board, 10 - 2 = 8 lives,
  // and store the new setting.
  ingame.OnLifeModeChanged(true);
  EXPECT_EQ(ingame.model.tileChecker.At(empty[0].first, empty[0].second), pixeltale::kCellWrong);
  EXPECT_EQ(ingame.model.tileChecker.At(empty[1].first, empty[1].second), pixeltale::kCellWrong);
  EXPECT_EQ(ingame.Life(), 8);
  EXPECT_EQ(Prefs(puzzle).GetInt("LifeMode"), 1);
}

// Fills made with lives off are judged when the board comes back with lives on, as if lives
// had been switched on during play; with lives still off they stay as they were.
TEST_F(RulesTest, ResumingWithLivesOnTurnsWrongFillsIntoWrongCells) {
  for (int lifeModeOnResume : {0, 1}) {
    SCOPED_TRACE(lifeModeOnResume);
    OpenedPuzzle puzzle(1001);
    Prefs(puzzle).SetInt("LifeMode", 0);
    auto empty = Cells(*puzzle.ingame, false);
    auto filled = Cells(*puzzle.ingame, true);
    Tap(*puzzle.ingame, empty[0].first, empty[0].second);
    Tap(*puzzle.ingame, empty[1].first, empty[1].second);
    // A correct fill serves as the control: it must stay filled in both passes, whether lives are
    // on or off.
    Tap(*puzzle.ingame, filled[0].first, filled[0].second);
    // Written before the Reopen, because the resumed board is judged by the setting it finds at
    // that point.
    Prefs(puzzle).SetInt("LifeMode", lifeModeOnResume);
    puzzle.Reopen();
    Ingame& ingame = *puzzle.ingame;
    int wrongFill = lifeModeOnResume ? pixeltale::kCellWrong : pixeltale::kCellFilled;
    EXPECT_EQ(ingame.model.tileChecker.At(empty[0].first, empty[0].second), wrongFill);
    EXPECT_EQ(ingame.model.tileChecker.At(empty[1].first, empty[1].second), wrongFill);
    EXPECT_EQ(ingame.model.tileChecker.At(filled[0].first, filled[0].second), pixeltale::kCellFilled);
    EXPECT_EQ(ingame.Life(), lifeModeOnResume ? 8 : 10);
  }
}

TEST_F(RulesTest, FinishedLineIsCrossedAndGreyed) {
  OpenedPuzzle puzzle(1001);
  Ingame& ingame = *puzzle.ingame;
  int y = 0;
  for (int x = 0; x < ingame.Size(); ++x)
    if (ingame.IsSolutionFilled(x, y)) Tap(ingame, x, y);
  EXPECT_TRUE(ingame.model.rowCompleteCheckers[y]);
  for (int x = 0; x < ingame.Size(); ++x)
    EXPECT_EQ(ingame.model.tileChecker.At(x, y), ingame.IsSolutionFilled(x, y) ? 1 : 2) << x;
  // Searching backwards from position 0 can match only at the very start, so this tests that the
  // clue's text begins with a colour tag.
  EXPECT_EQ(ingame.horizontalTagTextList[y]->text.rfind("<Color=#", 0), 0u);

  // Stored as 1 first, so the 0 read afterwards must have been written by the handler.
  Prefs(puzzle).SetInt("AutoCheck", 1);
  ingame.OnAutoCheckChanged(false);
  EXPECT_EQ(Prefs(puzzle).GetInt("AutoCheck"), 0);
  EXPECT_TRUE(ingame.model.rowCompleteCheckers[y]) << "completion does not depend on the greying";
}

// The solving move is made in a child process that dies while it writes the progress file, before
// that file is renamed into place. Starting again must show the picture solved or the board as it
// was; never an empty board of an unsolved picture.
TEST_F(RulesTest, KillWhileTheSolvedPictureIsSavedLosesNothing) {
  // Declared outside the inner block so that the folder and its files outlast the first puzzle and
  // can be opened by the second.
  testing_support::TempDir folder;
  std::string solvedBoard;
  {
    OpenedPuzzle puzzle(1001, 0, "Main", 1080, 1920, folder.Path());
    Prefs(puzzle).SetInt("AutoFill", 0);
    Ingame& ingame = *puzzle.ingame;
    auto filled = Cells(ingame, true);
    // The binding copies the pair, so the coordinates stay valid after pop_back removes the
    // element.
    auto [lastX, lastY] = filled.back();
    filled.pop_back();
    for (auto [x, y] : filled) Tap(ingame, x, y);
    ASSERT_TRUE(ingame.bPlayingGame);
    // Works out, on a copy, the board as it stands once the last cell is filled; its encoded form
    // is what a kept board must equal after the restart.
    pixeltale::CellGrid<int> solved = ingame.model.tileChecker;
    solved.Set(lastX, lastY, pixeltale::kCellFilled);
    solvedBoard = pixeltale::EncodePlayState(solved);

    // Any file growing past the size of the preferences kills the child: the progress file is
    // the first one that large.
    auto preferencesSize = std::filesystem::file_size(Prefs(puzzle).FilePath());
    // Builds on a copy the progress that the solving move is going to write, only to learn how
    // large that file will be.
    pixeltale::UserData progress = pixeltale::UserDatabase::GetUserData();
    progress.FindMapData(1001)->bClear = true;
    auto progressSize = pixeltale::Encryption::EncryptData(pixeltale::WriteUserDataJson(progress))->size();
    // The 64 bytes leave room for the preferences to grow a little when the last move is saved.
    // The assertion below makes sure the progress file still exceeds the limit.
    rlim_t limit = preferencesSize + 64;
    ASSERT_LT(limit, progressSize);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Writing past this limit raises SIGXFSZ, whose default action ends the process in the
      // middle of the write. It is set in the child only, so the parent's files are not limited.
      rlimit fileSize{limit, limit};
      setrlimit(RLIMIT_FSIZE, &fileSize);
      Tap(ingame, lastX, lastY);
      // Reached only if the save was not interrupted, and the parent's check of the signal then
      // fails. Leaving through _exit skips destructors, so the child does not clean up the folder
      // and objects it shares with the parent.
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the child was not stopped inside a save";
    // A new process knows nothing of the progress until it reads the files.
    pixeltale::UserDatabase::GetUserData() = pixeltale::UserDatabase::CreateDefaultUserData();
  }

  OpenedPuzzle restarted(1001, 0, "Main", 1080, 1920, folder.Path());
  bool bSolved = pixeltale::UserDatabase::GetUserData().FindMapData(1001)->bClear;
  bool bBoardKept = pixeltale::EncodePlayState(restarted.ingame->model.tileChecker) == solvedBoard;
  // Either outcome is enough: the progress file records the picture as solved, or the preferences
  // still hold the full board.
  EXPECT_TRUE(bSolved || bBoardKept) << "the solve was lost: the board restarts as "
                                     << pixeltale::EncodePlayState(restarted.ingame->model.tileChecker);
}

}  // namespace
