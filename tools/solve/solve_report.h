#pragma once

#include <string>
#include <vector>

#include "game/puzzle/solver/knowledge.h"
#include "game/puzzle/solver/non_format.h"
#include "game/puzzle/solver/solve_step.h"

namespace pixeltale {

struct SolveOutcome {
  int number = 0;    // counted across every input
  std::string name;  // the puzzle's title, or its file's name when it has none
  KnowledgeGrid knowledge;
  std::size_t stepCount = 0;
  double planMilliseconds = 0.0;
};

// The one-line summary other tools parse:
// puzzle <n> <name> <W>x<H> solved=<yes|no> steps=<count> time_ms=<ms> goal=<match|mismatch|none>
std::string SummaryLine(const NonPuzzle& puzzle, const SolveOutcome& outcome);

// '#' filled, '.' known empty, '?' undecided; top row first, one line per row.
std::string GridText(const KnowledgeGrid& knowledge);

}  // namespace pixeltale
