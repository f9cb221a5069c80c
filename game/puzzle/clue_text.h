#pragma once

#include <string>

#include "engine/core/math.h"
#include "game/puzzle/clues.h"

namespace pixeltale {

// "RRGGBBAA" in upper-case hexadecimal, as the label markup wants it.
std::string ColorToHex(engine::Color color);
// "<Color=#RRGGBBAA>text</Color>"
std::string ColoredText(engine::Color color, const std::string& text);

// A row's label: the runs left to right, separated by spaces ("2 1 3").
std::string RowClueText(const Clue& clue);
// A column's label: the runs top to bottom, one per line ("2\n1").
std::string ColumnClueText(const Clue& clue);
// The label of a line without runs: a single 0 in the finished-number colour.
std::string EmptyLineClueText(engine::Color offColor);

}  // namespace pixeltale
