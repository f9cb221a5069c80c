#pragma once

#include <cstdint>
#include <span>

#include "game/puzzle/solver/knowledge.h"

namespace pixeltale {

// A row (line positions p = x) or a column (line positions from the top, p = height - 1 - y), the order
// in which clues are listed.
struct BoardLine {
  bool bRow = true;
  int index = 0;
};

struct CellPosition {
  int x = 0;
  int y = 0;
};

int LineLength(const KnowledgeGrid& knowledge, BoardLine line);
CellPosition LineCell(const KnowledgeGrid& knowledge, BoardLine line, int p);

// Writes the line's Knowledge codes in line order into codes, which holds LineLength cells; the caller
// owns the storage so that a planner can reuse one buffer for every line.
void ReadLine(const KnowledgeGrid& knowledge, BoardLine line, std::span<std::uint8_t> codes);

}  // namespace pixeltale
