#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>

namespace pixeltale {

// Sets of line positions as bits, bit p for position p, so that the line routine handles every position
// of a line with a few word operations. Bits shifted past the top are dropped. All the types offer the same
// operations so that one routine serves lines of any length.

// Lines that fit one integer, defined here so that the routine's word operations compile inline: one
// machine word for lines of up to 63 cells (positions 0 to 63, the last one standing for the line's
// end), two as a 128-bit integer, which the compiler shifts in a few instructions, for lines of 64 to
// 127 cells, the longest most imported puzzles have.
template <typename Word>
class IntegerBits {
 public:
  static constexpr int Capacity = sizeof(Word) * 8;

  IntegerBits() = default;
  explicit IntegerBits(int /*bitCount*/) {}

  // From and to 64-bit words, position p in bit p % 64 of word p / 64; words past either side's end count
  // as empty.
  static IntegerBits FromWords(std::span<const std::uint64_t> words) {
    IntegerBits bits;
    for (int i = 0; i < Capacity / 64 && i < static_cast<int>(words.size()); ++i) bits.word |= Word{words[i]} << (64 * i);
    return bits;
  }
  void ToWords(std::span<std::uint64_t> words) const {
    for (int i = 0; i < static_cast<int>(words.size()); ++i) {
      words[i] = i < Capacity / 64 ? static_cast<std::uint64_t>(word >> (64 * i)) : 0;
    }
  }

  void Set(int p) { word |= Word{1} << p; }
  void SetIf(int p, bool bSet) { word |= Word{bSet} << p; }
  bool Test(int p) const { return ((word >> p) & 1) != 0; }
  bool Any() const { return word != 0; }
  int Highest() const {  // -1 when empty
    for (int half = Capacity / 64; half-- > 0;) {
      const auto bits = static_cast<std::uint64_t>(word >> (64 * half));
      if (bits != 0) return 64 * half + std::bit_width(bits) - 1;
    }
    return -1;
  }
  int Count() const {
    int count = 0;
    for (int half = 0; half < Capacity / 64; ++half) count += std::popcount(static_cast<std::uint64_t>(word >> (64 * half)));
    return count;
  }

  IntegerBits& operator&=(const IntegerBits& other) {
    word &= other.word;
    return *this;
  }
  IntegerBits& operator|=(const IntegerBits& other) {
    word |= other.word;
    return *this;
  }
  IntegerBits operator&(const IntegerBits& other) const { return IntegerBits(word & other.word); }
  IntegerBits operator|(const IntegerBits& other) const { return IntegerBits(word | other.word); }
  IntegerBits operator^(const IntegerBits& other) const { return IntegerBits(word ^ other.word); }
  IntegerBits operator~() const { return IntegerBits(~word); }
  // Addition carries towards the top, which the routine uses to run through a stretch of set bits at once.
  IntegerBits operator+(const IntegerBits& other) const { return IntegerBits(word + other.word); }
  // The routine shifts by less than a line's positions, so never by the whole width.
  IntegerBits operator<<(int shift) const { return IntegerBits(word << shift); }
  IntegerBits operator>>(int shift) const { return IntegerBits(word >> shift); }

 private:
  explicit IntegerBits(Word bits) : word(bits) {}

  Word word = 0;
};

using WordBits = IntegerBits<std::uint64_t>;
__extension__ typedef unsigned __int128 DoubleWord;
using DoubleWordBits = IntegerBits<DoubleWord>;

// Longer lines still: a fixed number of words kept inline, so that no
// operation allocates and each unrolls. The routine picks the fewest words that hold the line's
// positions; as with WordBits, bits past the line's end appear only under a complement, which the
// routine always masks with positions inside the line.
template <int Words>
class WideBits {
 public:
  static constexpr int Capacity = Words * 64;

  WideBits() = default;
  explicit WideBits(int /*bitCount*/) {}

  static WideBits FromWords(std::span<const std::uint64_t> from) {
    WideBits bits;
    for (int i = 0; i < Words && i < static_cast<int>(from.size()); ++i) bits.words[i] = from[i];
    return bits;
  }
  void ToWords(std::span<std::uint64_t> to) const {
    for (int i = 0; i < static_cast<int>(to.size()); ++i) to[i] = i < Words ? words[i] : 0;
  }

  void Set(int p) { words[p / 64] |= std::uint64_t{1} << (p % 64); }
  void SetIf(int p, bool bSet) { words[p / 64] |= std::uint64_t{bSet} << (p % 64); }
  bool Test(int p) const { return ((words[p / 64] >> (p % 64)) & 1) != 0; }
  bool Any() const {
    std::uint64_t any = 0;
    for (std::uint64_t word : words) any |= word;
    return any != 0;
  }
  int Highest() const {  // -1 when empty
    for (int i = Words; i-- > 0;) {
      if (words[i] != 0) return i * 64 + std::bit_width(words[i]) - 1;
    }
    return -1;
  }
  int Count() const {
    int bits = 0;
    for (std::uint64_t word : words) bits += std::popcount(word);
    return bits;
  }

  WideBits& operator&=(const WideBits& other) {
    for (int i = 0; i < Words; ++i) words[i] &= other.words[i];
    return *this;
  }
  WideBits& operator|=(const WideBits& other) {
    for (int i = 0; i < Words; ++i) words[i] |= other.words[i];
    return *this;
  }
  WideBits operator&(const WideBits& other) const {
    WideBits result = *this;
    return result &= other;
  }
  WideBits operator|(const WideBits& other) const {
    WideBits result = *this;
    return result |= other;
  }
  WideBits operator^(const WideBits& other) const {
    WideBits result;
    for (int i = 0; i < Words; ++i) result.words[i] = words[i] ^ other.words[i];
    return result;
  }
  WideBits operator+(const WideBits& other) const {
    WideBits result;
    std::uint64_t carry = 0;
    for (int i = 0; i < Words; ++i) {
      const std::uint64_t sum = words[i] + other.words[i];
      result.words[i] = sum + carry;
      carry = (sum < words[i]) | (result.words[i] < sum);
    }
    return result;
  }
  WideBits operator~() const {
    WideBits result;
    for (int i = 0; i < Words; ++i) result.words[i] = ~words[i];
    return result;
  }
  // A shift moves whole words and then bits, each word taking the bits that cross over from its
  // neighbour.
  WideBits operator<<(int shift) const {
    WideBits result;
    const int wordShift = shift / 64, bitShift = shift % 64;
    for (int i = Words - 1; i >= wordShift; --i) {
      std::uint64_t word = words[i - wordShift] << bitShift;
      if (bitShift != 0 && i - wordShift - 1 >= 0) word |= words[i - wordShift - 1] >> (64 - bitShift);
      result.words[i] = word;
    }
    return result;
  }
  WideBits operator>>(int shift) const {
    WideBits result;
    const int wordShift = shift / 64, bitShift = shift % 64;
    for (int i = 0; i + wordShift < Words; ++i) {
      std::uint64_t word = words[i + wordShift] >> bitShift;
      if (bitShift != 0 && i + wordShift + 1 < Words) word |= words[i + wordShift + 1] << (64 - bitShift);
      result.words[i] = word;
    }
    return result;
  }

 private:
  std::array<std::uint64_t, Words> words{};
};

}  // namespace pixeltale
