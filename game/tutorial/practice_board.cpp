/*
 * Answers questions about a fixed picture held as rows of text, and keeps no state between calls.
 * Lines are passed around as lists of cell numbers, so Clue and DoneCount work alike for rows and
 * columns. SolvedBefore gathers the cells of the earlier steps, DoneCount checks a line's runs
 * against them, and ClueMarkup turns that count into coloured text.
 */
#include "game/tutorial/practice_board.h"

namespace pixeltale::practice {

namespace {

constexpr const char* kSolution[kSide] = {"XX...", "XXX..", "X.XX.", "X.XXX", "X..XX"};

engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// Step by step, the cells each practice step asks the player to consider.
std::vector<int> CellsOf(int step) {
  switch (step) {
    case 5: return ColumnCells(0);
    case 6: return {0, 1};
    case 7: return {5, 6, 7};
    case 8: return RowCells(3);
    case 10: return {2, 7, 12, 17, 22};
    case 11: return RowCells(4);
    case 12: return {13};
    default: return {};
  }
}

}  // namespace

bool IsFilled(int cell) {
  // The range test comes first, so a cell outside 0 to 24 counts as blank and never indexes the
  // picture.
  return cell >= 0 && cell < kCells && kSolution[cell / kSide][cell % kSide] == 'X';
}

engine::Color CellColor(int cell) {
  switch (cell) {
    case 10: case 15: return Rgb(197, 103, 160);
    case 5: case 6: case 7: case 12: case 17: case 18: return Rgb(222, 141, 194);
    case 20: case 23: case 24: return Rgb(132, 74, 85);
    default: return Rgb(222, 151, 194);
  }
}

std::vector<int> RowCells(int row) {
  std::vector<int> cells;
  for (int c = 0; c < kSide; ++c) cells.push_back(row * kSide + c);
  return cells;
}

std::vector<int> ColumnCells(int column) {
  std::vector<int> cells;
  for (int r = 0; r < kSide; ++r) cells.push_back(r * kSide + column);
  return cells;
}

// Row 3, X.XXX, gives 1 and 3. A run that reaches the line's end has no blank after it, so it is
// pushed after the loop.
std::vector<int> Clue(const std::vector<int>& lineCells) {
  std::vector<int> clue;
  int run = 0;
  for (int cell : lineCells) {
    if (IsFilled(cell)) {
      ++run;
    } else if (run) {
      clue.push_back(run);
      run = 0;
    }
  }
  if (run) clue.push_back(run);
  return clue;
}

std::vector<bool> SolvedBefore(int step) {
  std::vector<bool> solved(kCells, false);
  // Blank cells a step asks about, such as 2 and 22 in step 10, are not marked solved.
  for (int earlier = 5; earlier < step; ++earlier)
    for (int cell : CellsOf(earlier))
      if (IsFilled(cell)) solved[cell] = true;
  return solved;
}

std::vector<int> StepCells(int step) { return CellsOf(step); }

// Walks the line run by run and stops at the first with an unsolved cell. Row 3 with only cell 15
// solved gives 1: that run is complete, the run from 17 to 19 is not.
int DoneCount(const std::vector<int>& lineCells, const std::vector<bool>& solved) {
  int done = 0;
  bool bRunComplete = true;
  bool bInRun = false;
  for (int cell : lineCells) {
    if (IsFilled(cell)) {
      bInRun = true;
      bRunComplete = bRunComplete && solved[cell];
      continue;
    }
    if (bInRun) {
      if (!bRunComplete) return done;
      ++done;
    }
    bInRun = false;
    bRunComplete = true;
  }
  return bInRun && bRunComplete ? done + 1 : done;
}

std::string ClueMarkup(const std::vector<int>& clue, int done) {
  std::string head, tail;
  for (size_t i = 0; i < clue.size(); ++i) {
    // For the clue 1 3 with one done, the 1 goes to head and the 3 to tail.
    std::string& part = static_cast<int>(i) < done ? head : tail;
    if (!part.empty()) part += ' ';
    part += std::to_string(clue[i]);
  }
  if (head.empty()) return tail;
  head = "<color=#323232FF>" + head + "</color>";
  return tail.empty() ? head : head + ' ' + tail;
}

}  // namespace pixeltale::practice
