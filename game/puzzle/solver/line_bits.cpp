/*
 * Keeps a set of bit positions in a vector of 64-bit words, position p in bit p % 64 of word p /
 * 64. The word count is fixed at construction and nothing checks a position against it, so callers
 * stay in range and combine only sets built for the same length.
 */
#include "game/puzzle/solver/line_bits.h"

#include <bit>
#include <cstddef>

namespace pixeltale {

namespace {

constexpr int WordSize = 64;

}  // namespace

WideBits::WideBits(int bitCount) : words((bitCount + WordSize - 1) / WordSize, 0) {}

void WideBits::Set(int p) { words[p / WordSize] |= std::uint64_t{1} << (p % WordSize); }

bool WideBits::Test(int p) const { return ((words[p / WordSize] >> (p % WordSize)) & 1) != 0; }

int WideBits::Highest() const {
  for (std::size_t i = words.size(); i-- > 0;) {
    // bit_width counts from 1, hence the minus 1: when word 1 is the top non-zero word and holds
    // 4, the result is 64 + 3 - 1 = 66.
    if (words[i] != 0) return static_cast<int>(i) * WordSize + std::bit_width(words[i]) - 1;
  }
  return -1;
}

int WideBits::Count() const {
  int count = 0;
  for (std::uint64_t word : words) count += std::popcount(word);
  return count;
}

WideBits& WideBits::operator&=(const WideBits& other) {
  for (std::size_t i = 0; i < words.size(); ++i) words[i] &= other.words[i];
  return *this;
}

WideBits& WideBits::operator|=(const WideBits& other) {
  for (std::size_t i = 0; i < words.size(); ++i) words[i] |= other.words[i];
  return *this;
}

WideBits WideBits::operator&(const WideBits& other) const {
  WideBits result = *this;
  return result &= other;
}

WideBits WideBits::operator|(const WideBits& other) const {
  WideBits result = *this;
  return result |= other;
}

// Flips the spare bits of the last word too, so a set built for 10 positions gains bits 10 to 63;
// mask the result before using Count or Highest.
WideBits WideBits::operator~() const {
  WideBits result = *this;
  for (std::uint64_t& word : result.words) word = ~word;
  return result;
}

// A shift moves whole words and then bits, each word taking the bits that cross over from its neighbour.
WideBits WideBits::operator<<(int shift) const {
  WideBits result(static_cast<int>(words.size()) * WordSize);
  const int count = static_cast<int>(words.size());
  const int wordShift = shift / WordSize;
  const int bitShift = shift % WordSize;
  for (int i = count - 1; i >= wordShift; --i) {
    std::uint64_t word = words[i - wordShift] << bitShift;
    // The bitShift test must stay, because shifting a 64-bit word by 64 is undefined. For a shift
    // of 70, word 2 takes word 1 moved up by 6 and the top 6 bits of word 0.
    if (bitShift != 0 && i - wordShift - 1 >= 0) word |= words[i - wordShift - 1] >> (WordSize - bitShift);
    result.words[i] = word;
  }
  return result;
}

WideBits WideBits::operator>>(int shift) const {
  WideBits result(static_cast<int>(words.size()) * WordSize);
  const int count = static_cast<int>(words.size());
  const int wordShift = shift / WordSize;
  const int bitShift = shift % WordSize;
  // Words without a source keep their initial 0, so a shift by the full width or more gives an
  // empty set.
  for (int i = 0; i + wordShift < count; ++i) {
    std::uint64_t word = words[i + wordShift] >> bitShift;
    if (bitShift != 0 && i + wordShift + 1 < count) word |= words[i + wordShift + 1] << (WordSize - bitShift);
    result.words[i] = word;
  }
  return result;
}

}  // namespace pixeltale
