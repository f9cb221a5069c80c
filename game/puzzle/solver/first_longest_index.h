#pragma once

#include <vector>

namespace pixeltale {

// Lengths by rank with the first longest always at hand: a tournament over the ranks, where each match
// goes to the longer length and a tie to the lower rank. Setting one length replays only the matches on
// its way to the top, so a planner that changes a few lines per step does not scan every line.
class FirstLongestIndex {
 public:
  explicit FirstLongestIndex(int ranks) : leaves(LeavesFor(ranks)), lengths(leaves, 0), winners(2 * leaves, 0) {
    for (int leaf = 0; leaf < leaves; ++leaf) winners[leaves + leaf] = leaf;
    for (int node = leaves - 1; node >= 1; --node) winners[node] = Match(winners[2 * node], winners[2 * node + 1]);
  }

  void Set(int rank, int length) {
    if (lengths[rank] == length) return;
    lengths[rank] = length;
    for (int node = (leaves + rank) / 2; node >= 1; node /= 2) winners[node] = Match(winners[2 * node], winners[2 * node + 1]);
  }

  // The lowest rank of the longest length; -1 when every length is 0.
  int First() const { return lengths[winners[1]] > 0 ? winners[1] : -1; }

 private:
  static int LeavesFor(int ranks) {
    int count = 1;
    while (count < ranks) count *= 2;
    return count;
  }

  int Match(int left, int right) const { return lengths[right] > lengths[left] ? right : left; }

  int leaves;
  std::vector<int> lengths;  // by rank; ranks past the last line stay 0
  std::vector<int> winners;  // by node, the root at 1, the leaves from `leaves` on
};

}  // namespace pixeltale
