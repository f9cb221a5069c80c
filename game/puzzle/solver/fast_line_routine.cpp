#include "game/puzzle/solver/fast_line_routine.h"

#include <algorithm>
#include <vector>

namespace pixeltale {

namespace {

class LineTables {
 public:
  LineTables(const std::vector<int>& clueBlocks, std::span<const std::uint8_t> knownLine)
      : blocks(clueBlocks), line(knownLine), length(static_cast<int>(knownLine.size())),
        blockCount(static_cast<int>(clueBlocks.size())), notFillable(length + 1, 0), notEmptiable(length + 1, 0),
        prefix((blockCount + 1) * (length + 1), 0), suffix((blockCount + 1) * (length + 1), 0) {
    for (int p = 0; p < length; ++p) {
      notFillable[p + 1] = notFillable[p] + ((line[p] & KnownFilled) == 0);
      notEmptiable[p + 1] = notEmptiable[p] + ((line[p] & KnownEmpty) == 0);
    }
    BuildPrefix();
    BuildSuffix();
  }

  bool AnyArrangement() const { return Suffix(0, 0); }

  bool CanBeEmpty(int p) const {
    if (!MayBeEmpty(p)) return false;
    for (int j = 0; j <= blockCount; ++j) {
      if (Prefix(j, p) && Suffix(j, p + 1)) return true;
    }
    return false;
  }

  // Per position: whether some consistent arrangement covers it with a block.
  std::vector<bool> CanBeFilled() const {
    std::vector<int> cover(length + 1, 0);
    for (int j = 0; j < blockCount; ++j) {
      for (int start = 0; start + blocks[j] <= length; ++start) {
        if (!FitsBlock(j, start) || !FitsBefore(j, start)) continue;
        ++cover[start];
        --cover[start + blocks[j]];
      }
    }
    std::vector<bool> bFilled(length);
    for (int p = 0, depth = 0; p < length; ++p) {
      depth += cover[p];
      bFilled[p] = depth > 0;
    }
    return bFilled;
  }

  // Block index per position (or -1) in the lexicographically largest consistent arrangement, the last
  // one the enumeration visits: each block in turn takes the rightmost start that still lets the rest fit.
  std::vector<int> LastArrangement() const {
    std::vector<int> owner(length, -1);
    int earliest = 0;
    for (int j = 0; j < blockCount; ++j) {
      int chosen = earliest;
      for (int start = earliest; start + blocks[j] <= length; ++start) {
        if (start > earliest && !MayBeEmpty(start - 1)) break;
        if (FitsBlock(j, start)) chosen = start;
      }
      std::fill(owner.begin() + chosen, owner.begin() + chosen + blocks[j], j);
      earliest = chosen + blocks[j] + 1;
    }
    return owner;
  }

 private:
  bool MayBeEmpty(int p) const { return (line[p] & KnownEmpty) != 0; }
  bool AllFillable(int from, int to) const { return notFillable[to] == notFillable[from]; }
  bool AllEmptiable(int from, int to) const { return notEmptiable[to] == notEmptiable[from]; }

  // Blocks 0..j-1 fit into cells [0, p) with every other cell there empty.
  bool Prefix(int j, int p) const { return prefix[j * (length + 1) + p] != 0; }
  // Blocks j..k-1 fit into cells [p, length) with every other cell there empty.
  bool Suffix(int j, int p) const { return suffix[j * (length + 1) + p] != 0; }

  // Block j at start with the blocks after it fitting behind it.
  bool FitsBlock(int j, int start) const {
    const int end = start + blocks[j];
    if (!AllFillable(start, end)) return false;
    if (j == blockCount - 1) return Suffix(blockCount, end);
    return end < length && MayBeEmpty(end) && Suffix(j + 1, end + 1);
  }

  // The blocks before j fit in front of block j placed at start.
  bool FitsBefore(int j, int start) const {
    if (j == 0) return Prefix(0, start);
    return start >= 1 && MayBeEmpty(start - 1) && Prefix(j, start - 1);
  }

  void BuildPrefix() {
    for (int p = 0; p <= length; ++p) prefix[p] = AllEmptiable(0, p);
    for (int j = 1; j <= blockCount; ++j) {
      for (int p = 0; p <= length; ++p) {
        bool bFits = p >= 1 && MayBeEmpty(p - 1) && Prefix(j, p - 1);
        const int start = p - blocks[j - 1];
        if (!bFits && start >= 0 && AllFillable(start, p)) bFits = FitsBefore(j - 1, start);
        prefix[j * (length + 1) + p] = bFits;
      }
    }
  }

  void BuildSuffix() {
    for (int p = 0; p <= length; ++p) suffix[blockCount * (length + 1) + p] = AllEmptiable(p, length);
    for (int j = blockCount - 1; j >= 0; --j) {
      for (int p = length; p >= 0; --p) {
        bool bFits = p < length && MayBeEmpty(p) && Suffix(j, p + 1);
        if (!bFits && p + blocks[j] <= length) bFits = FitsBlock(j, p);
        suffix[j * (length + 1) + p] = bFits;
      }
    }
  }

  const std::vector<int>& blocks;
  std::span<const std::uint8_t> line;
  int length;
  int blockCount;
  std::vector<int> notFillable;
  std::vector<int> notEmptiable;
  std::vector<char> prefix;
  std::vector<char> suffix;
};

}  // namespace

int FastLineRoutine(const Clue& clue, std::span<const std::uint8_t> line, std::span<int> m) {
  const int length = static_cast<int>(line.size());
  const std::vector<int> blocks = ClueBlocks(clue);

  std::vector<int> acc(length);
  for (int p = 0; p < length; ++p) {
    acc[p] = line[p] == KnownFilled ? 1 : line[p] == KnownEmpty ? 2 : 0;
  }
  std::fill(m.begin(), m.end(), LineUndetermined);

  const LineTables tables(blocks, line);
  if (tables.AnyArrangement()) {
    const std::vector<bool> bCanBeFilled = tables.CanBeFilled();
    const std::vector<int> owner = tables.LastArrangement();
    for (int p = 0; p < length; ++p) {
      acc[p] |= (bCanBeFilled[p] ? 1 : 0) | (tables.CanBeEmpty(p) ? 2 : 0);
      m[p] = acc[p] == 1 ? owner[p] : acc[p] == 2 ? LineAlwaysEmpty : LineUndetermined;
    }
  }
  return static_cast<int>(std::count(acc.begin(), acc.end(), 1));
}

}  // namespace pixeltale
