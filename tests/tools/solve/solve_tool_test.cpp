/*
 * Runs the pixeltale-solve program through the shell and checks what a calling script would rely
 * on: the line printed per puzzle, the messages on standard error and the exit status. Each test
 * writes its puzzle files into a temporary folder with Write, then Run starts the tool and returns
 * both output streams as text. The puzzle constants cover a solvable, an undecidable and a
 * mismatched case.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/headless_app.h"

namespace {

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

class SolveToolTest : public testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = dir.Path() + "/" + name;
    // Binary mode writes the line ends as given, and the unnamed stream closes the file before the
    // tool reads it.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::string Read(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
  }

  // arguments are passed to the shell as written.
  ToolRun Run(const std::string& arguments) {
    // The next Run overwrites both files, which is harmless as ToolRun keeps their text.
    const std::string out = dir.Path() + "/out.txt";
    const std::string err = dir.Path() + "/err.txt";
    const std::string command = std::string("'") + PIXELTALE_BIN_DIR + "/pixeltale-solve' " + arguments + " >'" +
                                out + "' 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    // A command that did not exit normally gives -1, which matches none of the statuses the tests
    // expect.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(out), Read(err)};
  }

  testing_support::TempDir dir;
};

const std::string Heart =
    "catalogue \"c\"\ntitle \"Small Heart\"\nwidth 5\nheight 5\nrows\n1 1\n5\n5\n3\n1\n"
    "columns\n2\n4\n4\n4\n2\ngoal\n01010\n11111\n11111\n01110\n00100\n";
// Two diagonals satisfy these clues, so line logic stops at once.
const std::string Ambiguous = "width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\n";
// The clues force both cells filled while the goal leaves the second empty, so the puzzle is
// solved and still a mismatch.
const std::string WrongGoal = "title wrong\nwidth 2\nheight 1\nrows\n2\ncolumns\n1\n1\ngoal 10\n";

TEST_F(SolveToolTest, PrintsOneParseableLinePerPuzzleOfAPack) {
  const std::string pack = Write("pack.non", Heart + "====\n" + Ambiguous + "====\n" + WrongGoal);
  const ToolRun run = Run("'" + pack + "'");
  EXPECT_EQ(run.status, 0) << run.err;

  // Spaces in a title become underscores to keep the fields separable, and an untitled puzzle goes
  // by its file name. Times vary, so just their form is checked; regex_match must cover the whole
  // output, so an extra line fails.
  const std::regex expected(
      "puzzle 1 Small_Heart 5x5 solved=yes steps=\\d+ time_ms=\\d+\\.\\d{3} goal=match\n"
      "puzzle 2 pack\\.non 2x2 solved=no steps=0 time_ms=\\d+\\.\\d{3} goal=none\n"
      "puzzle 3 wrong 2x1 solved=yes steps=1 time_ms=\\d+\\.\\d{3} goal=mismatch\n");
  EXPECT_TRUE(std::regex_match(run.out, expected)) << run.out;
}

TEST_F(SolveToolTest, GridFollowsEachLineTopRowFirst) {
  const std::string pack = Write("pack.non", Heart + "====\n" + Ambiguous);
  const ToolRun run = Run("--grid --routine reference '" + pack + "'");
  EXPECT_EQ(run.status, 0) << run.err;
  // Ending the match on "puzzle 2" shows that nothing follows the fifth grid row.
  EXPECT_NE(run.out.find("goal=match\n.#.#.\n#####\n#####\n.###.\n..#..\npuzzle 2"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("goal=none\n??\n??\n"), std::string::npos) << run.out;
}

TEST_F(SolveToolTest, MalformedPuzzleIsReportedAndTheRestStillSolved) {
  const std::string pack = Write("broken.non", Heart + "====\nwidth 2\nheight 1\nrows\nx\n====\n" + Ambiguous);
  const std::string heart = Write("heart.non", Heart);
  const ToolRun run = Run("'" + pack + "' - < '" + heart + "'");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("broken.non:" + std::to_string(std::count(Heart.begin(), Heart.end(), '\n') + 5)),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.out.find("puzzle 1 Small_Heart"), std::string::npos) << run.out;
  // The malformed puzzle keeps its number, and counting runs on into the next input, here standard
  // input, whose heart is number 4.
  EXPECT_EQ(run.out.find("puzzle 2 "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("puzzle 3 broken.non 2x2"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("puzzle 4 Small_Heart"), std::string::npos) << run.out;
}

TEST_F(SolveToolTest, ExitStatusTellsUnreadableInputFromBadUsage) {
  const std::string heart = Write("heart.non", Heart);
  EXPECT_EQ(Run("'" + dir.Path() + "/missing.non'").status, 1);
  // In turn: no input, an unknown routine, an unknown option, and an option without its value.
  for (const std::string& arguments : std::vector<std::string>{"", "--routine slow '" + heart + "'", "--bogus '" + heart + "'",
                                      "'" + heart + "' --routine"}) {
    EXPECT_EQ(Run(arguments).status, 2) << arguments;
  }
}

// A device file or a runaway pipe stops at the input limit instead of filling memory; the
// other inputs are still solved.
TEST_F(SolveToolTest, EndlessInputIsRefusedAtTheLimit) {
  const std::string heart = Write("heart.non", Heart);
  for (const std::string& endless : {std::string("/dev/zero"), std::string("- < /dev/zero")}) {
    const ToolRun run = Run(endless + " '" + heart + "'");
    EXPECT_EQ(run.status, 1) << endless;
    EXPECT_NE(run.err.find("larger than 64 MiB"), std::string::npos) << run.err;
    // The refused input uses up no number, so the heart is still puzzle 1.
    EXPECT_NE(run.out.find("puzzle 1 Small_Heart"), std::string::npos) << run.out;
  }
}

}  // namespace
