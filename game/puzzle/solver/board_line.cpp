#include "game/puzzle/solver/board_line.h"

namespace pixeltale {

int LineLength(const KnowledgeGrid& knowledge, BoardLine line) {
  return line.bRow ? knowledge.Width() : knowledge.Height();
}

CellPosition LineCell(const KnowledgeGrid& knowledge, BoardLine line, int p) {
  if (line.bRow) return {p, line.index};
  return {line.index, knowledge.Height() - 1 - p};
}

std::vector<std::uint8_t> ReadLine(const KnowledgeGrid& knowledge, BoardLine line) {
  std::vector<std::uint8_t> codes(LineLength(knowledge, line));
  for (int p = 0; p < static_cast<int>(codes.size()); ++p) {
    const CellPosition cell = LineCell(knowledge, line, p);
    codes[p] = knowledge.At(cell.x, cell.y);
  }
  return codes;
}

}  // namespace pixeltale
