/*
 * Walks the line once, comparing each cell's code with the picture and closing a number for each
 * run of picture cells. The numbers come from the picture alone; the player's codes decide only
 * the colour and bComplete.
 */
#include "game/puzzle/line_check.h"

#include "game/puzzle/board_model.h"
#include "game/puzzle/clue_text.h"

namespace pixeltale {

LineCheck CheckLine(const std::vector<int>& codes, const std::vector<bool>& filled, bool bAutoCheck,
                    engine::Color offColor, const char* separator) {
  const int n = static_cast<int>(codes.size());
  auto agrees = [&](int p) { return (codes[p] == kCellFilled) == filled[p]; };
  LineCheck result;
  auto append = [&](int first, int last) {
    bool bFinished = bAutoCheck;
    // One cell beyond each end is tested too, clamped to the line: a run at 2 to 4 needs cells 1
    // to 5 to agree.
    for (int p = std::max(first - 1, 0); bFinished && p <= std::min(last + 1, n - 1); ++p) bFinished = agrees(p);
    std::string number = std::to_string(last - first + 1);
    if (!result.text.empty()) result.text.append(separator);
    result.text.append(bFinished ? ColoredText(offColor, number) : number);
  };
  int runStart = -1;
  bool bAllCorrect = true;
  for (int p = 0; p < n; ++p) {
    bool bCorrect;
    if (!filled[p]) {
      if (runStart >= 0) append(runStart, p - 1);
      runStart = -1;
      bCorrect = codes[p] != kCellFilled;
    } else {
      if (runStart < 0) runStart = p;
      // No empty cell follows to close a run that touches the line's end.
      if (p == n - 1) append(runStart, p);
      bCorrect = codes[p] == kCellFilled;
    }
    bAllCorrect = bAllCorrect && bCorrect;
  }
  if (result.text.empty()) result.text.push_back('0');
  result.bComplete = bAllCorrect;
  if (bAllCorrect) result.text = ColoredText(offColor, result.text);
  return result;
}

}  // namespace pixeltale
