/*
 * Turns clues and colours into label strings; rows and columns share one joiner and differ only in
 * the separator.
 */
#include "game/puzzle/clue_text.h"

#include <cstdio>

namespace pixeltale {

namespace {
// ClueBlocks stops at the first 0, so [2, 1, 0] joined by a space gives "2 1" and [0, 0] gives an
// empty string.
std::string JoinBlocks(const Clue& clue, const char* separator) {
  std::string text;
  for (int block : ClueBlocks(clue)) {
    if (!text.empty()) text += separator;
    text += std::to_string(block);
  }
  return text;
}
}  // namespace

std::string ColorToHex(engine::Color color) {
  engine::Color32 c = engine::Color32::From(color);
  // Eight hex digits plus the terminating null.
  char buffer[9];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
  return buffer;
}

std::string ColoredText(engine::Color color, const std::string& text) {
  std::string out = "<Color=#";
  out.append(ColorToHex(color)).append(">").append(text).append("</Color>");
  return out;
}

std::string RowClueText(const Clue& clue) { return JoinBlocks(clue, " "); }
std::string ColumnClueText(const Clue& clue) { return JoinBlocks(clue, "\n"); }
std::string EmptyLineClueText(engine::Color offColor) { return ColoredText(offColor, "0"); }

}  // namespace pixeltale
