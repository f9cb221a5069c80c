#include "game/puzzle/solver/plan_solve_steps.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

#include "game/puzzle/solver/board_line.h"
#include "game/puzzle/solver/finished_line.h"
#include "game/puzzle/solver/first_longest_index.h"
#include "game/puzzle/solver/position_set.h"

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
  // The undecided cells the answer fills and crosses, by position in search order: rows from the left,
  // columns from the bottom.
  PositionSet fillOffers;
  PositionSet crossOffers;
  std::optional<Run> longestFill;
  std::optional<Run> longestCross;
  bool bAnswerStale = true;  // m no longer describes the line's knowledge
  bool bRunsStale = true;    // the longest runs no longer describe it
  int undecided = 0;         // cells
  int filled = 0;            // known-filled cells
  int clueFilled = 0;        // the cells the clue fills: a finished line has as many known-filled
};

class StepPlanner {
 public:
  StepPlanner(const BoardClues& lineClues, KnowledgeGrid& board, LineRoutine lineRoutine)
      : clues(lineClues), knowledge(board), routine(lineRoutine), offers(board.Height() + board.Width()),
        fillLengths(static_cast<int>(offers.size())),
        crossLengths(static_cast<int>(offers.size())) {
    for (int rank = 0; rank < static_cast<int>(offers.size()); ++rank) {
      LineOffer& offer = offers[rank];
      offer.line = rank < board.Height() ? BoardLine{true, rank} : BoardLine{false, rank - board.Height()};
      offer.codes.resize(LineLength(board, offer.line));
      ReadLine(board, offer.line, offer.codes);
      offer.m.resize(offer.codes.size());
      offer.fillOffers = PositionSet(static_cast<int>(offer.codes.size()));
      offer.crossOffers = PositionSet(static_cast<int>(offer.codes.size()));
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
      int best = fillLengths.First();
      if (best < 0) {
        bFill = false;
        best = crossLengths.First();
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
        ReadOffers(offer);
      }
      offer.longestFill = RunOf(offer.line, offer.fillOffers.FirstLongestRun());
      offer.longestCross = RunOf(offer.line, offer.crossOffers.FirstLongestRun());
    }
    fillLengths.Set(rank, offer.longestFill ? offer.longestFill->Length() : 0);
    crossLengths.Set(rank, offer.longestCross ? offer.longestCross->Length() : 0);
  }

  static void ReadOffers(LineOffer& offer) {
    const int length = static_cast<int>(offer.codes.size());
    for (int p = 0; p < length; ++p) {
      const int c = SearchPosition(offer, p);
      // & rather than &&, so that the cells' pattern, which the processor cannot foresee, costs no branch.
      const bool bUndecided = offer.codes[p] == Undecided;
      const int answer = offer.m[p];
      offer.fillOffers.Put(c, bUndecided & (answer >= 0));
      offer.crossOffers.Put(c, bUndecided & (answer == LineAlwaysEmpty));
    }
  }

  static std::optional<Run> RunOf(BoardLine line, PositionSet::Span span) {
    if (span.length == 0) return std::nullopt;
    return Run{line, span.start, span.start + span.length - 1};
  }

  static int SearchPosition(const LineOffer& offer, int p) {
    return offer.line.bRow ? p : static_cast<int>(offer.codes.size()) - 1 - p;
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
  // every finished line. With the answer standing, the cell only leaves a run of its own kind, which
  // changes the line's offer only when that run is the longest: no other run grows.
  void Touch(int rank, int p, std::uint8_t code) {
    LineOffer& offer = offers[rank];
    if (offer.codes[p] == Undecided) --offer.undecided;
    offer.codes[p] = code;
    if (code == KnownFilled) ++offer.filled;
    const int c = SearchPosition(offer, p);
    offer.fillOffers.Put(c, false);
    offer.crossOffers.Put(c, false);
    if (!offer.bAnswerStale) {
      const bool bAnswered = code == KnownFilled ? offer.m[p] >= 0 : offer.m[p] == LineAlwaysEmpty;
      if (!bAnswered) offer.bAnswerStale = true;
    }
    if (offer.bRunsStale || (!offer.bAnswerStale && !InLongestRun(offer, c, code))) return;
    offer.bRunsStale = true;
    stale.push_back(rank);
  }

  static bool InLongestRun(const LineOffer& offer, int c, std::uint8_t code) {
    const std::optional<Run>& run = code == KnownFilled ? offer.longestFill : offer.longestCross;
    return run && run->start <= c && c <= run->end;
  }

  const BoardClues& clues;
  KnowledgeGrid& knowledge;
  LineRoutine routine;
  std::vector<LineOffer> offers;  // by rank: the rows from the bottom, then the columns from the left
  // By rank, the longest run of each kind every fresh line offers, 0 for none. Ranks put rows before
  // columns and lower indices first, so the first longest is the run the search order picks.
  FirstLongestIndex fillLengths;
  FirstLongestIndex crossLengths;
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
