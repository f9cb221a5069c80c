#pragma once

#include <optional>
#include <vector>

#include "game/puzzle/cell_grid.h"

namespace pixeltale {

// The board's cell codes around each player move, so that moves can be taken back and
// replayed. A new move forgets the moves taken back.
class UndoHistory {
 public:
  void Record(const CellGrid<int>& before, const CellGrid<int>& after);
  // The codes to show after taking back the last move, or after replaying the last one taken
  // back; nothing when there is none.
  std::optional<CellGrid<int>> Undo();
  std::optional<CellGrid<int>> Redo();
  void Clear();
  bool CanUndo() const { return !done.empty(); }
  bool CanRedo() const { return !undone.empty(); }

 private:
  struct Move {
    CellGrid<int> before, after;
  };
  std::vector<Move> done, undone;
};

}  // namespace pixeltale
