/*
 * Turns a solver outcome into the text the command line tool prints. SummaryLine joins the
 * puzzle's size and the outcome's counters with two verdicts worked out here from the knowledge
 * grid: whether it is complete, and whether it fits the goal stored with the puzzle.
 */
#include "tools/solve/solve_report.h"

#include <cctype>
#include <cstdio>

namespace pixeltale {

namespace {

// Tests completeness only: one undecided cell makes it false, while wrong decisions are left for
// GoalVerdict to notice.
bool IsSolved(const KnowledgeGrid& knowledge) {
  for (int x = 0; x < knowledge.Width(); ++x) {
    for (int y = 0; y < knowledge.Height(); ++y) {
      if (knowledge.At(x, y) == Undecided) return false;
    }
  }
  return true;
}

// The goal matches when it is a solution of the clues and agrees with every cell the solver decided.
std::string GoalVerdict(const NonPuzzle& puzzle, const KnowledgeGrid& knowledge) {
  if (!puzzle.goal) return "none";
  const CellGrid<bool>& goal = *puzzle.goal;
  const BoardClues goalClues = CluesOf(goal);
  if (goalClues.rows != puzzle.clues.rows || goalClues.cols != puzzle.clues.cols) return "mismatch";
  for (int x = 0; x < knowledge.Width(); ++x) {
    for (int y = 0; y < knowledge.Height(); ++y) {
      const std::uint8_t code = knowledge.At(x, y);
      // Undecided cells are skipped, so a half-finished grid can still match. A cell known empty
      // where the goal is filled gives false != true, a mismatch.
      if (code != Undecided && (code == KnownFilled) != goal.At(x, y)) return "mismatch";
    }
  }
  return "match";
}

// Keeps the summary splittable on white space.
std::string Token(std::string text) {
  for (char& c : text) {
    // The cast matters because isspace is undefined for negative char values, which bytes of
    // non-ASCII titles can be.
    if (std::isspace(static_cast<unsigned char>(c))) c = '_';
  }
  return text;
}

}  // namespace

std::string SummaryLine(const NonPuzzle& puzzle, const SolveOutcome& outcome) {
  char milliseconds[32];
  std::snprintf(milliseconds, sizeof milliseconds, "%.3f", outcome.planMilliseconds);
  return "puzzle " + std::to_string(outcome.number) + " " + Token(outcome.name) + " " +
         std::to_string(puzzle.width) + "x" + std::to_string(puzzle.height) +
         " solved=" + (IsSolved(outcome.knowledge) ? "yes" : "no") +
         " steps=" + std::to_string(outcome.stepCount) + " time_ms=" + milliseconds +
         " goal=" + GoalVerdict(puzzle, outcome.knowledge);
}

std::string GridText(const KnowledgeGrid& knowledge) {
  std::string text;
  // Row 0 is the bottom of the board, so counting down puts the top row first.
  for (int y = knowledge.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < knowledge.Width(); ++x) {
      const std::uint8_t code = knowledge.At(x, y);
      text += code == KnownFilled ? '#' : code == KnownEmpty ? '.' : '?';
    }
    text += '\n';
  }
  return text;
}

}  // namespace pixeltale
