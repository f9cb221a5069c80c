/*
 * Draws the practice picture as it stands before a given step, asking the practice functions for
 * the solved cells and for each line's clue text.
 */
#include "game/tutorial/practice_board_view.h"

#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace pixeltale {

void PracticeBoardView::ShowBefore(int step) {
  const std::vector<bool> solved = practice::SolvedBefore(step);
  for (int cell = 0; cell < practice::kCells; ++cell)
    if (engine::UiImage* tile = tiles[cell].Get())
      tile->color = solved[cell] ? practice::CellColor(cell) : engine::Color{1, 1, 1, 1};
  // Each clue and its done count come from the same cell list, so they number the runs alike.
  for (int line = 0; line < practice::kSide; ++line) {
    for (auto [label, cells] : {std::pair{horizontalNumberTags[line].Get(), practice::RowCells(line)},
                                std::pair{verticalNumberTags[line].Get(), practice::ColumnCells(line)}})
      if (label) label->text = practice::ClueMarkup(practice::Clue(cells), practice::DoneCount(cells, solved));
  }
}

}  // namespace pixeltale
