#include "game/puzzle/solver/plan_solve_steps.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

#include "game/puzzle/solver/board_line.h"
#include "game/puzzle/solver/finished_line.h"

namespace pixeltale {

namespace {

struct Run {
  BoardLine line;
  int start = 0;
  int end = 0;
  int Length() const { return end - start + 1; }
};

// What one line offers the search. It depends only on the line's own cells, so it is looked at again
// only after one of them changed, which is a handful of lines per step.
struct LineOffer {
  BoardLine line;
  std::vector<std::uint8_t> codes;  // the line's knowledge in line order, kept in step with the board
  std::vector<int> m;               // the line routine's answer
  std::optional<Run> longestFill;
  std::optional<Run> longestCross;
  bool bAnswerStale = true;  // m no longer describes the line's knowledge
  bool bRunsStale = true;    // the longest runs no longer describe it
  int undecided = 0;         // cells
  int filled = 0;            // known-filled cells
  int clueFilled = 0;        // the cells the clue fills: a finished line has as many known-filled
};

// Follows the runs of one kind of cell along a line; a later run must be strictly longer to replace the
// longest so far, so the first longest run is kept.
class RunTracker {
 public:
  explicit RunTracker(BoardLine runLine) : line(runLine) {}

  void Step(int c, bool bInRun) {
    if (bInRun) {
      if (runStart < 0) runStart = c;
      return;
    }
    if (runStart >= 0) Close(c);
  }

  std::optional<Run> Finish(int length) {
    if (runStart >= 0) Close(length);
    return longest;
  }

 private:
  void Close(int c) {
    const Run run{line, runStart, c - 1};
    if (!longest || run.Length() > longest->Length()) longest = run;
    runStart = -1;
  }

  BoardLine line;
  int runStart = -1;
  std::optional<Run> longest;
};

class StepPlanner {
 public:
  StepPlanner(const BoardClues& lineClues, KnowledgeGrid& board, LineRoutine lineRoutine)
      : clues(lineClues), knowledge(board), routine(lineRoutine), offers(board.Height() + board.Width()),
        fillLengths(offers.size()), crossLengths(offers.size()) {
    for (int rank = 0; rank < static_cast<int>(offers.size()); ++rank) {
      LineOffer& offer = offers[rank];
      offer.line = rank < board.Height() ? BoardLine{true, rank} : BoardLine{false, rank - board.Height()};
      offer.codes.resize(LineLength(board, offer.line));
      ReadLine(board, offer.line, offer.codes);
      offer.m.resize(offer.codes.size());
      offer.undecided = static_cast<int>(std::count(offer.codes.begin(), offer.codes.end(), Undecided));
      offer.filled = static_cast<int>(std::count(offer.codes.begin(), offer.codes.end(), KnownFilled));
      const Clue& clue = ClueOf(offer.line);
      offer.clueFilled = std::accumulate(clue.begin(), std::find(clue.begin(), clue.end(), 0), 0);
      stale.push_back(rank);
    }
  }

  std::vector<SolveStep> Plan() {
    std::vector<SolveStep> steps;
    while (true) {
      RefreshStaleOffers();
      bool bFill = true;
      int best = FirstLongest(fillLengths);
      if (best < 0) {
        bFill = false;
        best = FirstLongest(crossLengths);
      }
      if (best < 0) return steps;
      const Run run = *(bFill ? offers[best].longestFill : offers[best].longestCross);
      steps.push_back({0.0f, bFill, run.line.bRow, run.line.index, run.start, run.end});
      Apply(run, bFill);
    }
  }

 private:
  const Clue& ClueOf(BoardLine line) const { return line.bRow ? clues.rows[line.index] : clues.cols[line.index]; }
  int Rank(BoardLine line) const { return line.bRow ? line.index : knowledge.Height() + line.index; }

  void RefreshStaleOffers() {
    for (int rank : stale) Refresh(rank);
    stale.clear();
  }

  void Refresh(int rank) {
    LineOffer& offer = offers[rank];
    offer.bRunsStale = false;
    offer.longestFill.reset();
    offer.longestCross.reset();
    // Runs are made of undecided cells only, so a decided line offers nothing whatever the routine says.
    if (offer.undecided > 0) {
      if (offer.bAnswerStale) {
        routine(ClueOf(offer.line), offer.codes, offer.m);
        offer.bAnswerStale = false;
      }
      FindLongestRuns(offer);
    }
    fillLengths[rank] = offer.longestFill ? offer.longestFill->Length() : 0;
    crossLengths[rank] = offer.longestCross ? offer.longestCross->Length() : 0;
  }

  // One walk in search order, rows from the left and columns from the bottom, follows both kinds of run.
  static void FindLongestRuns(LineOffer& offer) {
    const int length = static_cast<int>(offer.codes.size());
    RunTracker fills(offer.line);
    RunTracker crosses(offer.line);
    for (int c = 0; c < length; ++c) {
      const int p = offer.line.bRow ? c : length - 1 - c;
      const int answer = offer.codes[p] == Undecided ? offer.m[p] : LineUndetermined;
      fills.Step(c, answer >= 0);
      crosses.Step(c, answer == LineAlwaysEmpty);
    }
    offer.longestFill = fills.Finish(length);
    offer.longestCross = crosses.Finish(length);
  }

  // Rows before columns, lower index first (the order of ranks); a later line must offer a strictly
  // longer run to win. -1 when no line offers a run.
  static int FirstLongest(const std::vector<int>& lengths) {
    int best = -1, bestLength = 0;
    for (int rank = 0; rank < static_cast<int>(lengths.size()); ++rank) {
      if (lengths[rank] > bestLength) {
        best = rank;
        bestLength = lengths[rank];
      }
    }
    return best;
  }

  void Apply(const Run& run, bool bFill) {
    const bool bRow = run.line.bRow;
    for (int c = run.start; c <= run.end; ++c) {
      Set({bRow ? c : run.line.index, bRow ? run.line.index : c}, bFill ? KnownFilled : KnownEmpty);
    }
    MarkIfFinished(run.line);
    for (int c = run.start; c <= run.end; ++c) MarkIfFinished({!bRow, c});
  }

  void MarkIfFinished(BoardLine line) {
    const LineOffer& offer = offers[Rank(line)];
    // Runs that match the clue fill as many cells as it does; counting first spares the walk.
    if (offer.undecided == 0 || offer.filled != offer.clueFilled || !FilledRunsMatchClue(ClueOf(line), offer.codes))
      return;
    for (int p = 0; p < static_cast<int>(offer.codes.size()); ++p) {
      if (offer.codes[p] == Undecided) Set(LineCell(knowledge, line, p), KnownEmpty);
    }
  }

  // Every knowledge change goes through here so that both lines through the cell are looked at again.
  void Set(CellPosition cell, std::uint8_t code) {
    knowledge.Set(cell.x, cell.y, code);
    Touch(cell.y, cell.x, code);
    Touch(knowledge.Height() + cell.x, knowledge.Height() - 1 - cell.y, code);
  }

  // A cell set to what the line's own answer already said rules out none of the line's consistent
  // arrangements, so the answer stands. That spares the routine for the line of every step and for
  // every finished line.
  void Touch(int rank, int p, std::uint8_t code) {
    LineOffer& offer = offers[rank];
    if (offer.codes[p] == Undecided) --offer.undecided;
    offer.codes[p] = code;
    if (code == KnownFilled) ++offer.filled;
    if (!offer.bRunsStale) {
      offer.bRunsStale = true;
      stale.push_back(rank);
    }
    if (offer.bAnswerStale) return;
    const bool bAnswered = code == KnownFilled ? offer.m[p] >= 0 : offer.m[p] == LineAlwaysEmpty;
    if (!bAnswered) offer.bAnswerStale = true;
  }

  const BoardClues& clues;
  KnowledgeGrid& knowledge;
  LineRoutine routine;
  std::vector<LineOffer> offers;  // by rank: the rows from the bottom, then the columns from the left
  std::vector<int> fillLengths;   // by rank: the longest fill run each fresh line offers, 0 for none
  std::vector<int> crossLengths;
  std::vector<int> stale;  // the ranks of the lines whose runs are stale
};

}  // namespace

std::vector<SolveStep> PlanSolveSteps(const BoardClues& clues, KnowledgeGrid& knowledge, LineRoutine routine) {
  if (static_cast<int>(clues.rows.size()) != knowledge.Height() ||
      static_cast<int>(clues.cols.size()) != knowledge.Width()) {
    throw std::invalid_argument("solver: clue counts do not match the board size");
  }
  return StepPlanner(clues, knowledge, routine).Plan();
}

}  // namespace pixeltale
