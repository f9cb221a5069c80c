#include "game/puzzle/solver/fast_line_routine.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "game/puzzle/solver/line_bits.h"
#include "game/puzzle/solver/reference_line_routine.h"

namespace pixeltale {

namespace {

// Positions run from 0 to the line's length, the last one standing for the end of the line; a block
// "ends" at the position just past its last cell.
template <typename Bits>
struct LineCells {
  int width = 0;   // number of positions
  Bits fillable;   // cells that may be filled
  Bits emptiable;  // cells that may be empty
};

template <typename Bits>
LineCells<Bits> ReadCells(std::span<const std::uint8_t> line) {
  const int width = static_cast<int>(line.size()) + 1;
  LineCells<Bits> cells{width, Bits(width), Bits(width)};
  for (int p = 0; p + 1 < width; ++p) {
    cells.fillable.SetIf(p, (line[p] & KnownFilled) != 0);
    cells.emptiable.SetIf(p, (line[p] & KnownEmpty) != 0);
  }
  return cells;
}

// Adds the positions reachable from reached towards the line's end over cells that may be empty
// (p + 1 joins when p is in and cell p may be empty). Adding a reached position to its stretch of
// emptiable cells carries through the rest of the stretch, and the bits the carry flips are the
// positions it reaches, one past the stretch included.
template <typename Bits>
Bits SpreadTowardsEnd(Bits reached, const LineCells<Bits>& cells) {
  return reached | ((cells.emptiable + (reached & cells.emptiable)) ^ cells.emptiable);
}

// The mirror image, p joining when p + 1 is in and cell p may be empty, found by doubling the distance
// spread. What may be entered at each round depends on the cells alone, so it is worked out once per
// line: open[r] holds the positions from which the next 2^r positions all may be empty. The rounds
// stop where no stretch of emptiable cells is long enough, which late in a solve is a few rounds
// short of the line's width.
template <typename Bits>
struct StartwardOpens {
  std::array<Bits, 11> open;  // 2^10 positions exceed the longest line
  int rounds = 0;
};

template <typename Bits>
StartwardOpens<Bits> OpensOf(const LineCells<Bits>& cells) {
  StartwardOpens<Bits> opens;
  Bits open = cells.emptiable;
  for (int step = 1; step < cells.width && open.Any(); step *= 2) {
    opens.open[opens.rounds++] = open;
    open &= open >> step;
  }
  return opens;
}

template <typename Bits>
Bits SpreadTowardsStart(Bits reached, const StartwardOpens<Bits>& opens) {
  for (int round = 0; round < opens.rounds; ++round) reached |= opens.open[round] & (reached >> (1 << round));
  return reached;
}

// Grows a property of one cell to one of blockLength cells by doubling: join(bits, step) combines bits
// with themselves step cells along, step at most the length already reached. Blocks of up to 4 cells,
// most of them, take the same two rounds whatever their length (a round may join by 0, which changes
// nothing), so the varying lengths of a clue's blocks cost few mispredicted loop exits.
template <typename Bits, typename Join>
Bits Doubled(Bits bits, int blockLength, Join join) {
  int reached = 1;
  // Written out twice: the compiler keeps the first rounds free of branches only as a loop of its own.
  for (int round = 0; round < 2; ++round) {
    const int step = std::min(reached, blockLength - reached);
    bits = join(bits, step);
    reached += step;
  }
  while (reached < blockLength) {
    const int step = std::min(reached, blockLength - reached);
    bits = join(bits, step);
    reached += step;
  }
  return bits;
}

// Starts from which blockLength cells may all be filled.
template <typename Bits>
Bits FillableStarts(const LineCells<Bits>& cells, int blockLength) {
  return Doubled(cells.fillable, blockLength, [](Bits starts, int step) { return starts & (starts >> step); });
}

// The cells a block of blockLength cells covers from any of the starts.
template <typename Bits>
Bits CoveredCells(Bits starts, int blockLength) {
  return Doubled(starts, blockLength, [](Bits covered, int step) { return covered | (covered << step); });
}

// Without a fitting arrangement nothing can be said about any position; the known-filled cells still
// count, as they do in the enumeration.
int NoArrangement(std::span<const std::uint8_t> line, std::span<int> m) {
  std::fill(m.begin(), m.end(), LineUndetermined);
  return static_cast<int>(std::count(line.begin(), line.end(), KnownFilled));
}

// Scratch space for a line of k blocks: k + 1 masks each in fits and tails, k in lastStarts.
template <typename Bits>
struct BlockScratch {
  std::span<Bits> fits;     // fits[j]: starts of block j behind which blocks j + 1 .. k - 1 still fit
  std::span<Bits> tails;    // tails[j]: positions p from which blocks j .. k - 1 fit into the cells from p on
  std::span<int> lastStarts;
};

// What every consistent arrangement agrees on; both empty when none fits.
template <typename Bits>
struct Deductions {
  Bits alwaysFilled;
  Bits alwaysEmpty;
  bool bFits = false;
};

// lastStarts receives each block's latest start when it is not empty.
template <typename Bits>
Deductions<Bits> Deduce(std::span<const int> blocks, const LineCells<Bits>& cells, const BlockScratch<Bits>& scratch) {
  const int k = static_cast<int>(blocks.size());
  const int length = cells.width - 1;
  const std::span<Bits> fits = scratch.fits;
  const std::span<Bits> tails = scratch.tails;
  const StartwardOpens<Bits> opens = OpensOf(cells);

  Bits lineEnd(cells.width);
  lineEnd.Set(length);
  tails[k] = SpreadTowardsStart(lineEnd, opens);
  for (int j = k - 1; j >= 0; --j) {
    // Where block j may end: before the empty rest of the line, or before an empty cell and the next blocks.
    const Bits ends = j == k - 1 ? tails[k] : (tails[j + 1] >> 1) & cells.emptiable;
    fits[j] = FillableStarts(cells, blocks[j]) & (ends >> blocks[j]);
    tails[j] = SpreadTowardsStart(fits[j], opens);
  }
  if (!tails[0].Test(0)) return {Bits(cells.width), Bits(cells.width), false};

  // heads: positions p such that blocks 0 .. j - 1 fit into the cells before p. Keeping only starts that
  // the later blocks can complete loses nothing: any cell left empty there is empty in a full arrangement.
  Bits lineStart(cells.width);
  lineStart.Set(0);
  Bits heads = SpreadTowardsEnd(lineStart, cells);
  Bits canBeEmpty = heads & (tails[0] >> 1);
  Bits canBeFilled(cells.width);
  for (int j = 0; j < k; ++j) {
    const Bits starts = (j == 0 ? heads : (heads & cells.emptiable) << 1) & fits[j];
    canBeFilled |= CoveredCells(starts, blocks[j]);
    if (!scratch.lastStarts.empty()) scratch.lastStarts[j] = starts.Highest();
    heads = SpreadTowardsEnd(starts << blocks[j], cells);
    canBeEmpty |= heads & (tails[j + 1] >> 1);
  }
  canBeEmpty &= cells.emptiable;
  return {canBeFilled & ~canBeEmpty, canBeEmpty & ~canBeFilled, true};
}

template <typename Bits>
int SolveWithBits(std::span<const int> blocks, std::span<const std::uint8_t> line, std::span<int> m,
                  const BlockScratch<Bits>& scratch) {
  const int length = static_cast<int>(line.size());
  const Deductions<Bits> deductions = Deduce(blocks, ReadCells<Bits>(line), scratch);
  if (!deductions.bFits) return NoArrangement(line, m);

  for (int p = 0; p < length; ++p) m[p] = deductions.alwaysEmpty.Test(p) ? LineAlwaysEmpty : LineUndetermined;
  // The latest start of every block, taken together, is itself a consistent arrangement (the block-wise
  // latest of two consistent arrangements is one), so it is the last one the enumeration visits.
  for (int j = 0; j < static_cast<int>(blocks.size()); ++j) {
    for (int p = scratch.lastStarts[j]; p < scratch.lastStarts[j] + blocks[j]; ++p) {
      m[p] = deductions.alwaysFilled.Test(p) ? j : m[p];  // a select, not a branch on the cells
    }
  }
  return deductions.alwaysFilled.Count();
}

template <typename Bits>
bool DeduceWords(std::span<const int> blocks, int length, const LineWords& line, const BlockScratch<Bits>& scratch) {
  const LineCells<Bits> cells{length + 1, Bits::FromWords(line.fillable), Bits::FromWords(line.emptiable)};
  const Deductions<Bits> deductions = Deduce(blocks, cells, {scratch.fits, scratch.tails, {}});
  deductions.alwaysFilled.ToWords(line.alwaysFilled);
  deductions.alwaysEmpty.ToWords(line.alwaysEmpty);
  return deductions.bFits;
}

// The clue's blocks, everything before its first 0, without copying them.
std::span<const int> BlocksOf(const Clue& clue) {
  return {clue.data(), static_cast<std::size_t>(std::find(clue.begin(), clue.end(), 0) - clue.begin())};
}

// Lines past one word: the masks are kept from call to call (every one is written before it is
// read), so once a thread has solved its longest line, solving lines allocates nothing.
template <typename Bits>
BlockScratch<Bits> KeptScratch(std::size_t k) {
  thread_local std::vector<Bits> fits;
  thread_local std::vector<Bits> tails;
  thread_local std::vector<int> lastStarts;
  fits.resize(k + 1);
  tails.resize(k + 1);
  lastStarts.resize(k);
  return {fits, tails, lastStarts};
}

static_assert(MaxFastLineLength < WideBits<16>::Capacity, "the widest bit set holds the longest line and its end");

// k blocks need 2k - 1 cells, so a line that fits one word holds at most this many.
constexpr int MaxWordBlocks = WordBits::Capacity / 2;

// Calls solve with scratch space of the narrowest bit set that holds a line of length cells and its end.
template <typename Solve>
auto WithScratchFor(std::span<const int> blocks, int length, Solve&& solve) {
  if (length < WordBits::Capacity) {
    std::array<WordBits, MaxWordBlocks + 1> fits;
    std::array<WordBits, MaxWordBlocks + 1> tails;
    std::array<int, MaxWordBlocks> lastStarts;
    return solve(BlockScratch<WordBits>{{fits.data(), blocks.size() + 1}, {tails.data(), blocks.size() + 1},
                                        {lastStarts.data(), blocks.size()}});
  }
  if (length < DoubleWordBits::Capacity) return solve(KeptScratch<DoubleWordBits>(blocks.size()));
  if (length < WideBits<4>::Capacity) return solve(KeptScratch<WideBits<4>>(blocks.size()));
  if (length < WideBits<8>::Capacity) return solve(KeptScratch<WideBits<8>>(blocks.size()));
  return solve(KeptScratch<WideBits<16>>(blocks.size()));
}

}  // namespace

bool BlocksFitLength(std::span<const int> blocks, int length) {
  const long long gaps = std::max(static_cast<long long>(blocks.size()) - 1, 0LL);
  return std::accumulate(blocks.begin(), blocks.end(), 0LL) + gaps <= length;
}

int FastLineRoutine(const Clue& clue, std::span<const std::uint8_t> line, std::span<int> m) {
  const std::span<const int> blocks = BlocksOf(clue);
  const int length = static_cast<int>(line.size());
  if (!BlocksFitLength(blocks, length)) return NoArrangement(line, m);
  // Longer than any line the puzzle format allows (1000 cells): the enumeration still answers.
  if (length > MaxFastLineLength) return ReferenceLineRoutine(clue, line, m);
  return WithScratchFor(blocks, length, [&](const auto& scratch) { return SolveWithBits(blocks, line, m, scratch); });
}

bool FastLineDeductions(std::span<const int> blocks, int length, const LineWords& line) {
  return WithScratchFor(blocks, length, [&](const auto& scratch) { return DeduceWords(blocks, length, line, scratch); });
}

}  // namespace pixeltale
