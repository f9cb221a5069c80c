#include <benchmark/benchmark.h>

#include <random>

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

// The first dense random picture that line logic solves completely, so the plan runs to the end.
CellGrid<bool> DenseSolvable() {
  std::mt19937 random(1);
  std::bernoulli_distribution bFilled(0.65);
  while (true) {
    CellGrid<bool> picture(Side, Side);
    for (int x = 0; x < Side; ++x) {
      for (int y = 0; y < Side; ++y) picture.Set(x, y, bFilled(random));
    }
    KnowledgeGrid knowledge(Side, Side, Undecided);
    PlanSolveSteps(CluesOf(picture), knowledge);
    if (AllDecided(knowledge)) return picture;
  }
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

}  // namespace
