#pragma once

#include <cstdint>
#include <span>

#include "game/puzzle/solver/line_routine.h"

namespace pixeltale {

// Works out, block by block, the starts at which each block lies in some consistent arrangement, with all
// positions of a line handled at once as bits: O(blocks x log length) word operations, no allocation for
// lines of up to 63 cells. Same results as the reference enumeration.
int FastLineRoutine(const Clue& clue, std::span<const std::uint8_t> line, std::span<int> m);

// The longest line the routine handles with bits; longer ones go to the reference enumeration.
inline constexpr int MaxFastLineLength = 1023;

// A line and the routine's answer as bit sets, position p in bit p % 64 of word p / 64, each at least
// (length + 63) / 64 words; positions past the line's end are clear.
struct LineWords {
  std::span<const std::uint64_t> fillable;  // cells that may be filled
  std::span<const std::uint64_t> emptiable;  // cells that may be empty
  std::span<std::uint64_t> alwaysFilled;     // written: filled in every consistent arrangement
  std::span<std::uint64_t> alwaysEmpty;      // written: empty in every one
};

// Whether the blocks, with a cell between each two, fit into length cells.
bool BlocksFitLength(std::span<const int> blocks, int length);

// The same routine for a caller that keeps its lines as bit sets, which spares reading the cells one by
// one and writing an answer per cell. blocks are the clue's block lengths and must fit the line
// (BlocksFitLength, checked once by a caller that solves the same line again and again); length is
// at most MaxFastLineLength. Returns false, with both answers empty, when no arrangement fits.
bool FastLineDeductions(std::span<const int> blocks, int length, const LineWords& line);

}  // namespace pixeltale
