#include "game/puzzle/solver/plan_solve_steps.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <span>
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
// only after one of them changed, which is a handful of lines per step. Everything here is in search
// order, rows from the left and columns from the bottom, so the clue of a column is read backwards: a
// line's consistent arrangements mirror with it.
struct LineOffer {
  BoardLine line;
  Clue clue;                         // closed by a 0
  std::span<const int> blocks;       // the clue's blocks, in clue
  std::vector<std::uint8_t> codes;   // the line's knowledge, kept in step with the board
  PositionSet fillable;              // cells that may still be filled
  PositionSet emptiable;             // cells that may still be empty
  PositionSet answerFilled;          // the line routine's answer: filled in every consistent arrangement
  PositionSet answerEmpty;           // and empty in every one
  PositionSet fillOffers;            // the undecided cells of the answer
  PositionSet crossOffers;
  std::optional<Run> longestFill;
  std::optional<Run> longestCross;
  bool bAnswerStale = true;  // the answer no longer describes the line's knowledge
  bool bRunsStale = true;    // the longest runs no longer describe it
  int undecided = 0;         // cells
  int filled = 0;            // known-filled cells
  int clueFilled = 0;        // the cells the clue fills: a finished line has as many known-filled
  bool bClueFits = false;    // some arrangement of the clue fits the line's length
};

Clue InSearchOrder(BoardLine line, const Clue& clue) {
  if (line.bRow) return clue;
  Clue reversed(clue.begin(), std::find(clue.begin(), clue.end(), 0));
  std::reverse(reversed.begin(), reversed.end());
  reversed.push_back(0);
  return reversed;
}

class StepPlanner {
 public:
  StepPlanner(const BoardClues& lineClues, KnowledgeGrid& board, LineRoutine lineRoutine)
      : knowledge(board), routine(lineRoutine), offers(board.Height() + board.Width()),
        fillLengths(static_cast<int>(offers.size())),
        crossLengths(static_cast<int>(offers.size())),
        answer(std::max(board.Width(), board.Height())) {
    for (int rank = 0; rank < static_cast<int>(offers.size()); ++rank) {
      LineOffer& offer = offers[rank];
      offer.line = rank < board.Height() ? BoardLine{true, rank} : BoardLine{false, rank - board.Height()};
      offer.clue = InSearchOrder(offer.line, offer.line.bRow ? lineClues.rows[offer.line.index]
                                                              : lineClues.cols[offer.line.index]);
      offer.blocks = {offer.clue.data(), static_cast<std::size_t>(std::find(offer.clue.begin(), offer.clue.end(), 0) - offer.clue.begin())};
      const int length = LineLength(board, offer.line);
      offer.codes.resize(length);
      ReadLine(board, offer.line, offer.codes);
      if (!offer.line.bRow) std::reverse(offer.codes.begin(), offer.codes.end());
      for (PositionSet* set : {&offer.fillable, &offer.emptiable, &offer.answerFilled, &offer.answerEmpty,
                               &offer.fillOffers, &offer.crossOffers}) {
        *set = PositionSet(length);
      }
      for (int c = 0; c < length; ++c) {
        offer.fillable.Put(c, (offer.codes[c] & KnownFilled) != 0);
        offer.emptiable.Put(c, (offer.codes[c] & KnownEmpty) != 0);
      }
      offer.undecided = static_cast<int>(std::count(offer.codes.begin(), offer.codes.end(), Undecided));
      offer.filled = static_cast<int>(std::count(offer.codes.begin(), offer.codes.end(), KnownFilled));
      offer.clueFilled = std::accumulate(offer.blocks.begin(), offer.blocks.end(), 0);
      offer.bClueFits = BlocksFitLength(offer.blocks, length);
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
        SolveLine(offer);
        offer.bAnswerStale = false;
        ReadOffers(offer);
      }
      offer.longestFill = RunOf(offer.line, offer.fillOffers.FirstLongestRun());
      offer.longestCross = RunOf(offer.line, offer.crossOffers.FirstLongestRun());
    }
    fillLengths.Set(rank, offer.longestFill ? offer.longestFill->Length() : 0);
    crossLengths.Set(rank, offer.longestCross ? offer.longestCross->Length() : 0);
  }

  // The fast routine takes the line's bit sets as they stand; any other routine is given the cells and
  // its answer read back cell by cell. A clue too long for its line leaves the answer empty.
  void SolveLine(LineOffer& offer) {
    if (routine == FastLineRoutine && static_cast<int>(offer.codes.size()) <= MaxFastLineLength) {
      if (!offer.bClueFits) return;
      FastLineDeductions(offer.blocks, static_cast<int>(offer.codes.size()),
                         {offer.fillable.Words(), offer.emptiable.Words(), offer.answerFilled.Words(),
                          offer.answerEmpty.Words()});
      return;
    }
    const std::span<int> m(answer.data(), offer.codes.size());
    routine(offer.clue, offer.codes, m);
    for (int c = 0; c < static_cast<int>(m.size()); ++c) {
      offer.answerFilled.Put(c, m[c] >= 0);
      offer.answerEmpty.Put(c, m[c] == LineAlwaysEmpty);
    }
  }

  static void ReadOffers(LineOffer& offer) {
    const std::span<const std::uint64_t> fillable = offer.fillable.Words(), emptiable = offer.emptiable.Words();
    const std::span<const std::uint64_t> filled = offer.answerFilled.Words(), empty = offer.answerEmpty.Words();
    const std::span<std::uint64_t> fillOffers = offer.fillOffers.Words(), crossOffers = offer.crossOffers.Words();
    for (std::size_t i = 0; i < fillable.size(); ++i) {
      const std::uint64_t undecided = fillable[i] & emptiable[i];
      fillOffers[i] = undecided & filled[i];
      crossOffers[i] = undecided & empty[i];
    }
  }

  static std::optional<Run> RunOf(BoardLine line, PositionSet::Span span) {
    if (span.length == 0) return std::nullopt;
    return Run{line, span.start, span.start + span.length - 1};
  }

  static CellPosition CellAt(BoardLine line, int c) { return line.bRow ? CellPosition{c, line.index} : CellPosition{line.index, c}; }

  void Apply(const Run& run, bool bFill) {
    for (int c = run.start; c <= run.end; ++c) Set(CellAt(run.line, c), bFill ? KnownFilled : KnownEmpty);
    MarkIfFinished(run.line);
    for (int c = run.start; c <= run.end; ++c) MarkIfFinished({!run.line.bRow, c});
  }

  void MarkIfFinished(BoardLine line) {
    const LineOffer& offer = offers[Rank(line)];
    // Runs that match the clue fill as many cells as it does; counting first spares the walk.
    if (offer.undecided == 0 || offer.filled != offer.clueFilled || !FilledRunsMatchClue(offer.clue, offer.codes))
      return;
    for (int c = 0; c < static_cast<int>(offer.codes.size()); ++c) {
      if (offer.codes[c] == Undecided) Set(CellAt(line, c), KnownEmpty);
    }
  }

  // Every knowledge change goes through here so that both lines through the cell are looked at again.
  void Set(CellPosition cell, std::uint8_t code) {
    knowledge.Set(cell.x, cell.y, code);
    Touch(cell.y, cell.x, code);
    Touch(knowledge.Height() + cell.x, cell.y, code);
  }

  // A cell set to what the line's own answer already said rules out none of the line's consistent
  // arrangements, so the answer stands. That spares the routine for the line of every step and for
  // every finished line. With the answer standing, the cell only leaves a run of its own kind, which
  // changes the line's offer only when that run is the longest: no other run grows.
  void Touch(int rank, int c, std::uint8_t code) {
    LineOffer& offer = offers[rank];
    if (offer.codes[c] == Undecided) --offer.undecided;
    offer.codes[c] = code;
    if (code == KnownFilled) ++offer.filled;
    offer.fillable.Put(c, code == KnownFilled);
    offer.emptiable.Put(c, code == KnownEmpty);
    offer.fillOffers.Put(c, false);
    offer.crossOffers.Put(c, false);
    if (!offer.bAnswerStale) {
      const bool bAnswered = code == KnownFilled ? offer.answerFilled.Contains(c) : offer.answerEmpty.Contains(c);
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

  KnowledgeGrid& knowledge;
  LineRoutine routine;
  std::vector<LineOffer> offers;  // by rank: the rows from the bottom, then the columns from the left
  // By rank, the longest run of each kind every fresh line offers, 0 for none. Ranks put rows before
  // columns and lower indices first, so the first longest is the run the search order picks.
  FirstLongestIndex fillLengths;
  FirstLongestIndex crossLengths;
  std::vector<int> stale;   // the ranks of the lines whose runs are stale
  std::vector<int> answer;  // a routine's answer for one line, for routines that answer cell by cell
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
