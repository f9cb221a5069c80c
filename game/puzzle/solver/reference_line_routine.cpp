#include "game/puzzle/solver/reference_line_routine.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace pixeltale {

namespace {

// Extra gaps g0..gk: g0 before block 0, one mandatory empty cell plus gj before block j, gk after
// the last block. Steps to the next arrangement; false when the enumeration is over.
bool NextArrangement(std::vector<int>& gaps) {
  const int k = static_cast<int>(gaps.size()) - 1;
  for (int j = k; j >= 1; --j) {
    const int value = gaps[j];
    gaps[j] = 0;
    if (value > 0) {
      ++gaps[j - 1];
      gaps[k] = value - 1;
      return true;
    }
  }
  return false;
}

void FormCandidate(const std::vector<int>& blocks, const std::vector<int>& gaps,
                   std::vector<std::uint8_t>& cand, std::vector<int>& blk) {
  std::fill(cand.begin(), cand.end(), KnownEmpty);
  std::fill(blk.begin(), blk.end(), LineAlwaysEmpty);
  int position = 0;
  for (std::size_t j = 0; j < blocks.size(); ++j) {
    position += gaps[j] + (j > 0 ? 1 : 0);
    for (int i = 0; i < blocks[j]; ++i, ++position) {
      cand[position] = KnownFilled;
      blk[position] = static_cast<int>(j);
    }
  }
}

}  // namespace

int ReferenceLineRoutine(const Clue& clue, std::span<const std::uint8_t> line, std::span<int> m) {
  const int length = static_cast<int>(line.size());
  const std::vector<int> blocks = ClueBlocks(clue);
  const int k = static_cast<int>(blocks.size());

  std::vector<int> acc(length);
  for (int p = 0; p < length; ++p) {
    acc[p] = line[p] == KnownFilled ? 1 : line[p] == KnownEmpty ? 2 : 0;
  }
  // Without a fitting arrangement nothing can be said about any position.
  std::fill(m.begin(), m.end(), LineUndetermined);

  const int freeSpace = length - std::accumulate(blocks.begin(), blocks.end(), 0) - std::max(k - 1, 0);
  if (freeSpace >= 0) {
    std::vector<int> gaps(k + 1, 0);
    gaps[k] = freeSpace;
    std::vector<std::uint8_t> cand(length);
    std::vector<int> blk(length);
    do {
      FormCandidate(blocks, gaps, cand, blk);
      bool bConsistent = true;
      for (int p = 0; p < length && bConsistent; ++p) bConsistent = (line[p] & cand[p]) != 0;
      if (!bConsistent) continue;
      for (int p = 0; p < length; ++p) {
        acc[p] |= cand[p];
        m[p] = acc[p] == 1 ? blk[p] : acc[p] == 2 ? LineAlwaysEmpty : LineUndetermined;
      }
    } while (NextArrangement(gaps));
  }
  return static_cast<int>(std::count(acc.begin(), acc.end(), 1));
}

}  // namespace pixeltale
