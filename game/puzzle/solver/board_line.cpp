#include "game/puzzle/solver/board_line.h"

namespace pixeltale {

int LineLength(const KnowledgeGrid& knowledge, BoardLine line) {
  return line.bRow ? knowledge.Width() : knowledge.Height();
}

namespace {

// A line's first cell and the step from one position to the next: the one place that says rows run
// left to right and columns top to bottom.
struct LineWalk {
  CellPosition first;
  int dx = 0;
  int dy = 0;
};

LineWalk WalkOf(const KnowledgeGrid& knowledge, BoardLine line) {
  if (line.bRow) return {{0, line.index}, 1, 0};
  return {{line.index, knowledge.Height() - 1}, 0, -1};
}

}  // namespace

CellPosition LineCell(const KnowledgeGrid& knowledge, BoardLine line, int p) {
  const LineWalk walk = WalkOf(knowledge, line);
  return {walk.first.x + p * walk.dx, walk.first.y + p * walk.dy};
}

// Steps from cell to cell instead of mapping each position, as this runs for every line a step touches.
void ReadLine(const KnowledgeGrid& knowledge, BoardLine line, std::span<std::uint8_t> codes) {
  const LineWalk walk = WalkOf(knowledge, line);
  CellPosition cell = walk.first;
  for (std::uint8_t& code : codes) {
    code = knowledge.At(cell.x, cell.y);
    cell.x += walk.dx;
    cell.y += walk.dy;
  }
}

}  // namespace pixeltale
