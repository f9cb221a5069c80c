#include "game/puzzle/solver/finished_line.h"

#include <vector>

namespace pixeltale {

void MarkLineIfFinished(const Clue& clue, BoardLine line, KnowledgeGrid& knowledge) {
  const std::vector<std::uint8_t> codes = ReadLine(knowledge, line);
  std::vector<bool> bFilled(codes.size());
  for (std::size_t p = 0; p < codes.size(); ++p) bFilled[p] = codes[p] == KnownFilled;
  if (ClueBlocks(LineClue(bFilled)) != ClueBlocks(clue)) return;

  for (int p = 0; p < static_cast<int>(codes.size()); ++p) {
    if (codes[p] != Undecided) continue;
    const CellPosition cell = LineCell(knowledge, line, p);
    knowledge.Set(cell.x, cell.y, KnownEmpty);
  }
}

}  // namespace pixeltale
