#pragma once

#include <vector>

#include "game/puzzle/clues.h"
#include "game/puzzle/solver/fast_line_routine.h"
#include "game/puzzle/solver/knowledge.h"
#include "game/puzzle/solver/solve_step.h"

namespace pixeltale {

// Plans the demonstration from the clues by line logic alone, longest newly deducible run first:
// fill steps before cross steps, rows before columns, lower index first, first run within a line.
// knowledge (true knowledge only) is advanced to the state after the last step, including the
// finished lines marked empty along the way. Throws std::invalid_argument when the clue counts do
// not match the board.
std::vector<SolveStep> PlanSolveSteps(const BoardClues& clues, KnowledgeGrid& knowledge,
                                      LineRoutine routine = FastLineRoutine);

}  // namespace pixeltale
