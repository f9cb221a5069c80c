#pragma once

#include <vector>

#include "game/puzzle/board_model.h"
#include "game/puzzle/cell_grid.h"
#include "game/puzzle/solver/fast_line_routine.h"
#include "game/puzzle/solver/solve_step.h"

namespace pixeltale {

// board holds each cell's CellCode. Only marks that agree with the picture count as knowledge;
// every other cell, wrong ones included, is undecided.
KnowledgeGrid InitialKnowledge(const CellGrid<bool>& solution, const CellGrid<int>& board);

// Plans the hint demonstration for a puzzle whose picture is solution (a square tile being the usual
// case) from the board as the player left it. Throws std::invalid_argument when the grids differ in size.
std::vector<SolveStep> SolveNonogram(const CellGrid<bool>& solution, const CellGrid<int>& board,
                                     LineRoutine routine = FastLineRoutine);

}  // namespace pixeltale
