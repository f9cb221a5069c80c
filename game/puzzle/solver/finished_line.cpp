#include "game/puzzle/solver/finished_line.h"

#include "game/puzzle/solver/knowledge.h"

namespace pixeltale {

// Compares run by run while walking the line, so that the check, made for every line a step crosses,
// builds no clue of its own.
bool FilledRunsMatchClue(const Clue& clue, std::span<const std::uint8_t> codes) {
  std::size_t block = 0;
  const auto bNextBlockIs = [&](int run) {
    if (block >= clue.size() || clue[block] == 0 || clue[block] != run) return false;
    ++block;
    return true;
  };
  int run = 0;
  for (std::uint8_t code : codes) {
    if (code == KnownFilled) {
      ++run;
      continue;
    }
    if (run > 0 && !bNextBlockIs(run)) return false;
    run = 0;
  }
  if (run > 0 && !bNextBlockIs(run)) return false;
  return block >= clue.size() || clue[block] == 0;
}

}  // namespace pixeltale
