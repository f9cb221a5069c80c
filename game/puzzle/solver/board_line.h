#pragma once

#include <cstdint>
#include <vector>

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
std::vector<std::uint8_t> ReadLine(const KnowledgeGrid& knowledge, BoardLine line);

}  // namespace pixeltale
