/*
 * Turns a picture and the player's board into demonstration steps: marks that agree with the
 * picture become the starting knowledge, the clues come from the picture, and the planner works
 * from those two.
 */
#include "game/puzzle/solver/solve_nonogram.h"

#include <stdexcept>

#include "game/puzzle/clues.h"
#include "game/puzzle/solver/plan_solve_steps.h"

namespace pixeltale {

KnowledgeGrid InitialKnowledge(const CellGrid<bool>& solution, const CellGrid<int>& board) {
  // Checked first because the loops below take their bounds from the picture and use them to index
  // both grids.
  if (solution.Width() != board.Width() || solution.Height() != board.Height()) {
    throw std::invalid_argument("solver: the board and the picture differ in size");
  }
  KnowledgeGrid knowledge(solution.Width(), solution.Height(), Undecided);
  for (int x = 0; x < solution.Width(); ++x) {
    for (int y = 0; y < solution.Height(); ++y) {
      const bool bPicture = solution.At(x, y);
      const int code = board.At(x, y);
      if (code == kCellFilled && bPicture) knowledge.Set(x, y, KnownFilled);
      if (code == kCellCrossed && !bPicture) knowledge.Set(x, y, KnownEmpty);
    }
  }
  return knowledge;
}

std::vector<SolveStep> SolveNonogram(const CellGrid<bool>& solution, const CellGrid<int>& board,
                                     LineRoutine routine) {
  // The planner advances this local grid as it goes, so the caller's board stays untouched.
  KnowledgeGrid knowledge = InitialKnowledge(solution, board);
  return PlanSolveSteps(CluesOf(solution), knowledge, routine);
}

}  // namespace pixeltale
