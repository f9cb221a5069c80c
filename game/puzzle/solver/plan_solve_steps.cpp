#include "game/puzzle/solver/plan_solve_steps.h"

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

// The line routine's answer per line, recomputed only when the line's knowledge changed since.
struct LineResult {
  std::vector<std::uint8_t> solvedWith;
  std::vector<int> m;
};

class StepPlanner {
 public:
  StepPlanner(const BoardClues& lineClues, KnowledgeGrid& board, LineRoutine lineRoutine)
      : clues(lineClues), knowledge(board), routine(lineRoutine),
        rowResults(board.Height()), colResults(board.Width()) {}

  std::vector<SolveStep> Plan() {
    std::vector<SolveStep> steps;
    while (true) {
      Refresh();
      bool bFill = true;
      std::optional<Run> best = FindLongestRun([](int m) { return m >= 0; });
      if (!best) {
        bFill = false;
        best = FindLongestRun([](int m) { return m == LineAlwaysEmpty; });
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

  LineResult& ResultOf(BoardLine line) {
    return line.bRow ? rowResults[line.index] : colResults[line.index];
  }

  void Refresh() {
    for (int y = 0; y < knowledge.Height(); ++y) RefreshLine({true, y});
    for (int x = 0; x < knowledge.Width(); ++x) RefreshLine({false, x});
  }

  void RefreshLine(BoardLine line) {
    LineResult& result = ResultOf(line);
    std::vector<std::uint8_t> codes = ReadLine(knowledge, line);
    if (!result.m.empty() && codes == result.solvedWith) return;
    result.m.assign(codes.size(), LineUndetermined);
    routine(ClueOf(line), codes, result.m);
    result.solvedWith = std::move(codes);
  }

  // Walks rows (x from the left) then columns (y from the bottom); a later run must be strictly
  // longer to win, which settles ties in the planning order.
  template <typename Wanted>
  std::optional<Run> FindLongestRun(Wanted bWanted) {
    std::optional<Run> best;
    for (bool bRow : {true, false}) {
      const int lineCount = bRow ? knowledge.Height() : knowledge.Width();
      for (int index = 0; index < lineCount; ++index) {
        const BoardLine line{bRow, index};
        const std::vector<int>& m = ResultOf(line).m;
        const int length = LineLength(knowledge, line);
        int runStart = -1;
        for (int c = 0; c <= length; ++c) {
          bool bInRun = false;
          if (c < length) {
            const int p = bRow ? c : length - 1 - c;
            const CellPosition cell = LineCell(knowledge, line, p);
            bInRun = knowledge.At(cell.x, cell.y) == Undecided && bWanted(m[p]);
          }
          if (bInRun && runStart < 0) runStart = c;
          if (bInRun || runStart < 0) continue;
          const Run run{line, runStart, c - 1};
          if (!best || run.Length() > best->Length()) best = run;
          runStart = -1;
        }
      }
    }
    return best;
  }

  void Apply(const Run& run, bool bFill) {
    const bool bRow = run.line.bRow;
    for (int c = run.start; c <= run.end; ++c) {
      knowledge.Set(bRow ? c : run.line.index, bRow ? run.line.index : c, bFill ? KnownFilled : KnownEmpty);
    }
    MarkLineIfFinished(ClueOf(run.line), run.line, knowledge);
    for (int c = run.start; c <= run.end; ++c) {
      const BoardLine crossing{!bRow, c};
      MarkLineIfFinished(ClueOf(crossing), crossing, knowledge);
    }
  }

  const BoardClues& clues;
  KnowledgeGrid& knowledge;
  LineRoutine routine;
  std::vector<LineResult> rowResults;
  std::vector<LineResult> colResults;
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
