#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace pixeltale {

// Sets of line positions as bits, bit p for position p, so that the line routine handles every position
// of a line with a few word operations. Bits shifted past the top are dropped. Both types offer the same
// operations so that one routine serves lines of any length.

// Lines of up to 63 cells (positions 0 to 63, the last one standing for the line's end): one machine word,
// defined here so that the routine's word operations compile inline.
class WordBits {
 public:
  static constexpr int Capacity = 64;

  WordBits() = default;
  explicit WordBits(int /*bitCount*/) {}

  void Set(int p) { word |= std::uint64_t{1} << p; }
  bool Test(int p) const { return ((word >> p) & 1) != 0; }
  int Highest() const { return std::bit_width(word) - 1; }  // -1 when empty
  int Count() const { return std::popcount(word); }

  WordBits& operator&=(const WordBits& other) {
    word &= other.word;
    return *this;
  }
  WordBits& operator|=(const WordBits& other) {
    word |= other.word;
    return *this;
  }
  WordBits operator&(const WordBits& other) const { return WordBits(word & other.word); }
  WordBits operator|(const WordBits& other) const { return WordBits(word | other.word); }
  WordBits operator~() const { return WordBits(~word); }
  WordBits operator<<(int shift) const { return WordBits(word << shift); }
  WordBits operator>>(int shift) const { return WordBits(word >> shift); }

 private:
  explicit WordBits(std::uint64_t bits) : word(bits) {}

  std::uint64_t word = 0;
};

// Longer lines, which only imported puzzles have; allocates, unlike WordBits.
class WideBits {
 public:
  WideBits() = default;
  explicit WideBits(int bitCount);

  void Set(int p);
  bool Test(int p) const;
  int Highest() const;  // -1 when empty
  int Count() const;

  WideBits& operator&=(const WideBits& other);
  WideBits& operator|=(const WideBits& other);
  WideBits operator&(const WideBits& other) const;
  WideBits operator|(const WideBits& other) const;
  WideBits operator~() const;
  WideBits operator<<(int shift) const;
  WideBits operator>>(int shift) const;

 private:
  std::vector<std::uint64_t> words;
};

}  // namespace pixeltale
