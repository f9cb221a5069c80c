#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace pixeltale::practice {

// The how-to pages' 5 x 5 practice picture, a high-heeled shoe; cell k is row k / 5, column k % 5.
inline constexpr int kSide = 5;
inline constexpr int kCells = kSide * kSide;

bool IsFilled(int cell);
engine::Color CellColor(int cell);
std::vector<int> RowCells(int row);
std::vector<int> ColumnCells(int column);
std::vector<int> Clue(const std::vector<int>& lineCells);

// The cells already solved when practice step `step` (5 to 12) is shown: everything the
// earlier steps asked for.
std::vector<bool> SolvedBefore(int step);
// The cells practice step `step` is about, in the order of its boxes.
std::vector<int> StepCells(int step);

// How many leading numbers of a line's clue are complete among the solved cells.
int DoneCount(const std::vector<int>& lineCells, const std::vector<bool>& solved);
// The clue text with its first `done` numbers in the colour that marks them done.
std::string ClueMarkup(const std::vector<int>& clue, int done);

}  // namespace pixeltale::practice
