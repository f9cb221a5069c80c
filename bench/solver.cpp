#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "game/puzzle/solver/fast_line_routine.h"
#include "game/puzzle/solver/plan_solve_steps.h"
#include "game/puzzle/solver/reference_line_routine.h"
#include "game/puzzle/solver/solve_nonogram.h"

namespace {

using namespace pixeltale;

constexpr int Side = 20;

// Diagonal stripes leave five single cells in every line: C(16, 5) = 4368 arrangements per line, about
// the most any 20-cell clue has, and line logic gets only a few steps out of it.
CellGrid<bool> SparseStripes() {
  CellGrid<bool> picture(Side, Side);
  for (int x = 0; x < Side; ++x) {
    for (int y = 0; y < Side; ++y) picture.Set(x, y, (x + 2 * y) % 4 == 0);
  }
  return picture;
}

bool AllDecided(const KnowledgeGrid& knowledge) {
  for (int x = 0; x < knowledge.Width(); ++x) {
    for (int y = 0; y < knowledge.Height(); ++y) {
      if (knowledge.At(x, y) == Undecided) return false;
    }
  }
  return true;
}

// The first dense random picture of the size that line logic solves completely, so the plan runs to the
// end; the seed is fixed, so it is the same picture on every run.
CellGrid<bool> DenseSolvableOfSize(int width, int height) {
  std::mt19937 random(1);
  std::bernoulli_distribution bFilled(0.65);
  while (true) {
    CellGrid<bool> picture(width, height);
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < height; ++y) picture.Set(x, y, bFilled(random));
    }
    KnowledgeGrid knowledge(width, height, Undecided);
    PlanSolveSteps(CluesOf(picture), knowledge);
    if (AllDecided(knowledge)) return picture;
  }
}

CellGrid<bool> DenseSolvable() { return DenseSolvableOfSize(Side, Side); }

// Line routine calls, counted by the large-puzzle benchmarks.
int lineSolves = 0;
int CountedLineRoutine(const Clue& clue, std::span<const std::uint8_t> line, std::span<int> m) {
  ++lineSolves;
  return FastLineRoutine(clue, line, m);
}

// A plain line solver, for comparison with the planner: every row, then every column, through the
// line routine, until a sweep decides no more cells.
void SweepLines(const BoardClues& clues, KnowledgeGrid& knowledge) {
  const int width = knowledge.Width(), height = knowledge.Height();
  std::vector<std::uint8_t> line(std::max(width, height));
  std::vector<int> m(line.size());
  for (bool bChanged = true; bChanged;) {
    bChanged = false;
    for (const bool bRow : {true, false}) {
      const int lines = bRow ? height : width, length = bRow ? width : height;
      for (int index = 0; index < lines; ++index) {
        auto cell = [&](int p) -> std::pair<int, int> { return bRow ? std::pair{p, index} : std::pair{index, p}; };
        for (int p = 0; p < length; ++p) line[p] = knowledge.At(cell(p).first, cell(p).second);
        CountedLineRoutine(bRow ? clues.rows[index] : clues.cols[index], {line.data(), static_cast<std::size_t>(length)},
                        {m.data(), static_cast<std::size_t>(length)});
        for (int p = 0; p < length; ++p) {
          const std::uint8_t known = m[p] >= 0 ? KnownFilled : m[p] == LineAlwaysEmpty ? KnownEmpty : Undecided;
          if (known == Undecided || line[p] == known) continue;
          knowledge.Set(cell(p).first, cell(p).second, known);
          bChanged = true;
        }
      }
    }
  }
}

// Large imported puzzles, lines of 45 to 75 cells: the planner against the plain line solver.
template <typename Solve>
void LargePuzzle(benchmark::State& state, Solve solve) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const BoardClues clues = CluesOf(DenseSolvableOfSize(width, height));
  for (auto _ : state) {
    KnowledgeGrid knowledge(width, height, Undecided);
    lineSolves = 0;
    solve(clues, knowledge);
    benchmark::DoNotOptimize(knowledge.At(0, 0));
  }
  if (lineSolves > 0) state.counters["line_solves"] = lineSolves;
}

// With its default routine, which takes the planner's lines as bit sets; a counting routine would be
// handed cells one by one and measure that path instead, so the planner reports no line solves.
void PlanLarge(const BoardClues& clues, KnowledgeGrid& knowledge) {
  benchmark::DoNotOptimize(PlanSolveSteps(clues, knowledge).size());
}

template <typename MakePicture>
void PlanFromEmptyBoard(benchmark::State& state, MakePicture makePicture, LineRoutine routine) {
  const CellGrid<bool> picture = makePicture();
  const CellGrid<int> board(Side, Side, kCellEmpty);
  std::size_t steps = 0;
  for (auto _ : state) {
    const std::vector<SolveStep> plan = SolveNonogram(picture, board, routine);
    steps = plan.size();
    benchmark::DoNotOptimize(plan.data());
  }
  state.counters["steps"] = static_cast<double>(steps);
}

// Every row and column of the picture on an empty board, one routine call each; reports the time per line.
template <typename MakePicture>
void SolveEveryLine(benchmark::State& state, MakePicture makePicture, LineRoutine routine) {
  const BoardClues clues = CluesOf(makePicture());
  const std::vector<std::uint8_t> line(Side, Undecided);
  std::vector<int> m(Side);
  for (auto _ : state) {
    for (const std::vector<Clue>* lineClues : {&clues.rows, &clues.cols}) {
      for (const Clue& clue : *lineClues) {
        benchmark::DoNotOptimize(routine(clue, line, m));
        benchmark::ClobberMemory();
      }
    }
  }
  const double lines = static_cast<double>(clues.rows.size() + clues.cols.size());
  state.counters["per_line"] =
      benchmark::Counter(lines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(SolveEveryLine, SparseStripesReference, SparseStripes, ReferenceLineRoutine)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveEveryLine, SparseStripesFast, SparseStripes, FastLineRoutine)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveEveryLine, DenseSolvableFast, DenseSolvable, FastLineRoutine)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(PlanFromEmptyBoard, SparseStripesReference, SparseStripes, ReferenceLineRoutine)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlanFromEmptyBoard, SparseStripesFast, SparseStripes, FastLineRoutine)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlanFromEmptyBoard, DenseSolvableReference, DenseSolvable, ReferenceLineRoutine)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlanFromEmptyBoard, DenseSolvableFast, DenseSolvable, FastLineRoutine)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(LargePuzzle, PlanSolveSteps, PlanLarge)
    ->Args({45, 45})
    ->Args({60, 60})
    ->Args({75, 50})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LargePuzzle, PlainLineSolver, SweepLines)
    ->Args({45, 45})
    ->Args({60, 60})
    ->Args({75, 50})
    ->Unit(benchmark::kMillisecond);

}  // namespace
