/*
 * Times a full solve of the heaviest 20 x 20 tile in the shipped catalogue, once with the
 * reference line routine and once with the fast one. The tile is found by cutting each matching
 * picture into tiles, deriving their clues and estimating how many block arrangements an
 * enumeration would visit. Both benchmarks share the result of that search, so their times and
 * step counts refer to the same puzzle.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>

#include "game/puzzle/clues.h"
#include "game/puzzle/solver/fast_line_routine.h"
#include "game/puzzle/solver/reference_line_routine.h"
#include "game/puzzle/solver/solve_nonogram.h"
#include "game/puzzle/tile_solution.h"
#include "game/state/catalogue_document.h"

namespace {

using namespace pixeltale;

constexpr int Side = 20;

std::optional<std::string> ReadAsset(const std::string& relative) {
  // Binary mode keeps the PNG bytes unchanged. A file that cannot be opened gives nullopt, while
  // an empty one gives an empty string.
  std::ifstream file(std::string(PIXELTALE_SOURCE_DIR) + "/assets/" + relative, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// log C(S + k, k): how many arrangements the enumeration visits for one clue on an empty line.
double LogArrangements(const Clue& clue, int length) {
  const std::vector<int> blocks = ClueBlocks(clue);
  const int k = static_cast<int>(blocks.size());
  // Free space is what remains after the blocks and the one-cell gaps between them. Blocks 3 and 4
  // in 20 cells leave 20 - 7 - 1 = 12, so C(14, 2) = 91 arrangements. The max keeps a clue with no
  // blocks from gaining a cell. The blocks must fit the line, or the result is meaningless.
  const int freeSpace = length - std::accumulate(blocks.begin(), blocks.end(), 0) - std::max(k - 1, 0);
  // lgamma(n + 1) is log n!, so this is log((S + k)! / (S! k!)).
  return std::lgamma(freeSpace + k + 1.0) - std::lgamma(freeSpace + 1.0) - std::lgamma(k + 1.0);
}

double EnumerationLoad(const CellGrid<bool>& tile) {
  const BoardClues clues = CluesOf(tile);
  double load = 0.0;
  // The logarithm is undone before adding, so the load is a sum of counts and a few very open
  // lines can outweigh the rest.
  for (const Clue& clue : clues.rows) load += std::exp(LogArrangements(clue, tile.Width()));
  for (const Clue& clue : clues.cols) load += std::exp(LogArrangements(clue, tile.Height()));
  return load;
}

struct HardestTile {
  std::string name;
  CellGrid<bool> solution;
};

// The shipped 20 x 20 tile with the most arrangements for the enumeration to visit on an empty board.
std::optional<HardestTile> FindHardestTile() {
  const std::optional<std::string> document = ReadAsset("imgInfo.xml");
  if (!document) return std::nullopt;
  std::optional<HardestTile> hardest;
  // Below any possible load, so the first tile examined is always taken.
  double hardestLoad = -1.0;
  for (const CatalogueAtlas& atlas : ParseCatalogueDocument(*document)) {
    const std::optional<std::string> png = ReadAsset(atlas.imgPath + ".png");
    const std::optional<engine::Image> atlasImage = png ? engine::Image::DecodePng(*png) : std::nullopt;
    // An atlas that is missing or does not decode is passed over, and the search goes on with the
    // others.
    if (!atlasImage) continue;
    for (const auto& [key, record] : atlas.pictures) {
      if (record.size != Side) continue;
      // The catalogue record is const, so the cut sprite is attached to a copy.
      ImageInfo info = record;
      info.sprite = CutPicture(*atlasImage, record);
      for (int tile = 0; tile < info.TileCount(); ++tile) {
        const CellGrid<bool> solution = SolutionOf(CutTile(info, tile), info);
        const double load = EnumerationLoad(solution);
        // On a tie the earlier tile stays, which keeps the choice stable for a given catalogue
        // order.
        if (load <= hardestLoad) continue;
        hardestLoad = load;
        hardest = HardestTile{std::to_string(key) + "_" + std::to_string(tile), solution};
      }
    }
  }
  return hardest;
}

void PlanHardestCatalogueTile(benchmark::State& state, LineRoutine routine) {
  // Being static, the search runs once per process, outside the timed loop, even though the
  // library may call this function several times.
  static const std::optional<HardestTile> hardest = FindHardestTile();
  if (!hardest) {
    state.SkipWithError("no 20 x 20 tile found in assets/ (imgInfo.xml and its atlases)");
    return;
  }
  const CellGrid<int> board(Side, Side, kCellEmpty);
  std::size_t steps = 0;
  for (auto _ : state) {
    const std::vector<SolveStep> plan = SolveNonogram(hardest->solution, board, routine);
    steps = plan.size();
    benchmark::DoNotOptimize(plan.data());
  }
  state.SetLabel("tile " + hardest->name);
  state.counters["steps"] = static_cast<double>(steps);
}

BENCHMARK_CAPTURE(PlanHardestCatalogueTile, Reference, ReferenceLineRoutine)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlanHardestCatalogueTile, Fast, FastLineRoutine)->Unit(benchmark::kMillisecond);

}  // namespace
