/*
 * Keeps moves on two stacks and shifts the top entry from one to the other, so a move sits in one
 * of them at a time and repeated undo and redo preserve the order.
 */
#include "game/board/undo_history.h"

namespace pixeltale {

void UndoHistory::Record(const CellGrid<int>& before, const CellGrid<int>& after) {
  done.push_back({before, after});
  undone.clear();
}

std::optional<CellGrid<int>> UndoHistory::Undo() {
  if (done.empty()) return std::nullopt;
  undone.push_back(std::move(done.back()));
  done.pop_back();
  return undone.back().before;
}

std::optional<CellGrid<int>> UndoHistory::Redo() {
  if (undone.empty()) return std::nullopt;
  done.push_back(std::move(undone.back()));
  undone.pop_back();
  return done.back().after;
}

void UndoHistory::Clear() {
  done.clear();
  undone.clear();
}

}  // namespace pixeltale
