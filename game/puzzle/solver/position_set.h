#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace pixeltale {

// A set of positions along one line, bit c for position c, sized once for the line. It answers where its
// first longest run of consecutive positions is with a word operation per run cell rather than a test
// per position, which matters to a planner that asks after every step.
class PositionSet {
 public:
  struct Span {
    int start = 0;
    int length = 0;  // 0 when the set is empty
  };

  explicit PositionSet(int positions = 0) : wordCount((positions + 63) / 64) {
    if (wordCount > kInlineWords) heapWords.assign(wordCount, 0);
  }

  // Without a branch on bIn: a planner puts every cell of a line after each line solve.
  void Put(int c, bool bIn) {
    std::uint64_t& word = Data()[c / 64];
    word = (word & ~(std::uint64_t{1} << (c % 64))) | (std::uint64_t{bIn} << (c % 64));
  }

  bool Contains(int c) const { return ((Data()[c / 64] >> (c % 64)) & 1) != 0; }

  // The set as words, position c in bit c % 64 of word c / 64, for callers that work a word at a time.
  std::span<std::uint64_t> Words() { return {Data(), static_cast<std::size_t>(wordCount)}; }
  std::span<const std::uint64_t> Words() const { return {Data(), static_cast<std::size_t>(wordCount)}; }

  // The lowest-starting run of the greatest length. Each round keeps the positions whose successor is
  // also in, so after n rounds the survivors start runs of more than n positions.
  Span FirstLongestRun() const {
    if (wordCount == 1) return FirstLongestRunInWord(Data()[0]);
    std::vector<std::uint64_t>& starts = scratch;
    starts.assign(Words().begin(), Words().end());
    int length = 0;
    while (true) {
      bool bAny = false;
      for (std::uint64_t word : starts) bAny |= word != 0;
      if (!bAny) break;
      survivors = starts;
      ++length;
      for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::uint64_t next = i + 1 < starts.size() ? starts[i + 1] << 63 : 0;
        starts[i] &= (starts[i] >> 1) | next;
      }
    }
    if (length == 0) return {};
    for (std::size_t i = 0;; ++i) {
      if (survivors[i] != 0) return {static_cast<int>(i * 64) + std::countr_zero(survivors[i]), length};
    }
  }

 private:
  // The same rounds on one word, the size of most lines.
  static Span FirstLongestRunInWord(std::uint64_t starts) {
    std::uint64_t survivors = 0;
    int length = 0;
    for (; starts != 0; ++length) {
      survivors = starts;
      starts &= starts >> 1;
    }
    if (length == 0) return {};
    return {std::countr_zero(survivors), length};
  }

  // Lines of up to two words, nearly all of them, keep their words inside the set, beside the line's
  // other sets, rather than each behind a pointer of its own.
  static constexpr int kInlineWords = 2;
  std::uint64_t* Data() { return wordCount > kInlineWords ? heapWords.data() : inlineWords.data(); }
  const std::uint64_t* Data() const { return wordCount > kInlineWords ? heapWords.data() : inlineWords.data(); }

  int wordCount = 0;
  std::array<std::uint64_t, kInlineWords> inlineWords{};
  std::vector<std::uint64_t> heapWords;
  // Reused from call to call so that asking allocates nothing once the set has answered.
  mutable std::vector<std::uint64_t> scratch;
  mutable std::vector<std::uint64_t> survivors;
};

}  // namespace pixeltale
