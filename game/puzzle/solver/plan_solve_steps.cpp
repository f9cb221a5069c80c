#include "game/puzzle/solver/plan_solve_steps.h"

#include <algorithm>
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
  std::vector<int> m;  // the line routine's answer
  std::optional<Run> longestFill;
  std::optional<Run> longestCross;
  bool bAnswerStale = true;  // m no longer describes the line's knowledge
  bool bRunsStale = true;    // the longest runs no longer describe it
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
      : clues(lineClues), knowledge(board), routine(lineRoutine), rowOffers(board.Height()),
        colOffers(board.Width()), codes(std::max(board.Width(), board.Height())) {}

  std::vector<SolveStep> Plan() {
    std::vector<SolveStep> steps;
    while (true) {
      RefreshStaleOffers();
      bool bFill = true;
      std::optional<Run> best = Longest(&LineOffer::longestFill);
      if (!best) {
        bFill = false;
        best = Longest(&LineOffer::longestCross);
      }
      if (!best) return steps;
      steps.push_back({0.0f, bFill, best->line.bRow, best->line.index, best->start, best->end});
      Apply(*best, bFill);
    }
  }

 private:
  const Clue& ClueOf(BoardLine line) const {
    return line.bRow ? clues.rows[line.index] : clues.cols[line.index];
  }

  // The line's codes in the shared buffer, valid until the next read.
  std::span<std::uint8_t> ReadCodes(BoardLine line) {
    const std::span<std::uint8_t> lineCodes(codes.data(), LineLength(knowledge, line));
    ReadLine(knowledge, line, lineCodes);
    return lineCodes;
  }

  void RefreshStaleOffers() {
    for (int y = 0; y < knowledge.Height(); ++y) {
      if (rowOffers[y].bRunsStale) Refresh({true, y}, rowOffers[y]);
    }
    for (int x = 0; x < knowledge.Width(); ++x) {
      if (colOffers[x].bRunsStale) Refresh({false, x}, colOffers[x]);
    }
  }

  void Refresh(BoardLine line, LineOffer& offer) {
    offer.bRunsStale = false;
    offer.longestFill.reset();
    offer.longestCross.reset();
    const std::span<const std::uint8_t> lineCodes = ReadCodes(line);
    // Runs are made of undecided cells only, so a decided line offers nothing whatever the routine says.
    if (std::find(lineCodes.begin(), lineCodes.end(), Undecided) == lineCodes.end()) return;
    if (offer.bAnswerStale) {
      offer.m.resize(lineCodes.size());
      routine(ClueOf(line), lineCodes, offer.m);
      offer.bAnswerStale = false;
    }
    FindLongestRuns(line, lineCodes, offer);
  }

  // One walk in search order, rows from the left and columns from the bottom, follows both kinds of run.
  static void FindLongestRuns(BoardLine line, std::span<const std::uint8_t> lineCodes, LineOffer& offer) {
    const int length = static_cast<int>(lineCodes.size());
    RunTracker fills(line);
    RunTracker crosses(line);
    for (int c = 0; c < length; ++c) {
      const int p = line.bRow ? c : length - 1 - c;
      const int answer = lineCodes[p] == Undecided ? offer.m[p] : LineUndetermined;
      fills.Step(c, answer >= 0);
      crosses.Step(c, answer == LineAlwaysEmpty);
    }
    offer.longestFill = fills.Finish(length);
    offer.longestCross = crosses.Finish(length);
  }

  // Rows before columns, lower index first; a later line must offer a strictly longer run to win.
  std::optional<Run> Longest(std::optional<Run> LineOffer::*longest) const {
    std::optional<Run> best;
    for (const std::vector<LineOffer>* offers : {&rowOffers, &colOffers}) {
      for (const LineOffer& offer : *offers) {
        const std::optional<Run>& run = offer.*longest;
        if (run && (!best || run->Length() > best->Length())) best = run;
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
    const std::span<const std::uint8_t> lineCodes = ReadCodes(line);
    if (!FilledRunsMatchClue(ClueOf(line), lineCodes)) return;
    for (int p = 0; p < static_cast<int>(lineCodes.size()); ++p) {
      if (lineCodes[p] == Undecided) Set(LineCell(knowledge, line, p), KnownEmpty);
    }
  }

  // Every knowledge change goes through here so that both lines through the cell are looked at again.
  void Set(CellPosition cell, std::uint8_t code) {
    knowledge.Set(cell.x, cell.y, code);
    Touch(rowOffers[cell.y], cell.x, code);
    Touch(colOffers[cell.x], knowledge.Height() - 1 - cell.y, code);
  }

  // A cell set to what the line's own answer already said rules out none of the line's consistent
  // arrangements, so the answer stands. That spares the routine for the line of every step and for
  // every finished line.
  static void Touch(LineOffer& offer, int p, std::uint8_t code) {
    offer.bRunsStale = true;
    if (offer.bAnswerStale) return;
    const bool bAnswered = code == KnownFilled ? offer.m[p] >= 0 : offer.m[p] == LineAlwaysEmpty;
    if (!bAnswered) offer.bAnswerStale = true;
  }

  const BoardClues& clues;
  KnowledgeGrid& knowledge;
  LineRoutine routine;
  std::vector<LineOffer> rowOffers;
  std::vector<LineOffer> colOffers;
  std::vector<std::uint8_t> codes;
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
