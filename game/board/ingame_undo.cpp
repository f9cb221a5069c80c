/*
 * Feeds finished player moves into undoHistory and puts stored boards back on screen. RecordMove
 * gets the codes from before a move and compares them with the current ones. UndoButton and
 * RedoButton, also reached through UndoKeys, fetch a grid from the history and hand it to
 * ShowUndoneBoard, which brings model.tileChecker and the drawing to that state together.
 */
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/puzzle/ingame.h"
#include "game/services/sound_manager.h"

namespace pixeltale {

// A move that cost life empties the history, so play cannot be taken back to before the loss. A
// move that left the codes unchanged is not recorded, which also keeps the redo moves, since
// Record drops them.
void Ingame::RecordMove(const CellGrid<int>& before, int lifeBefore) {
  if (life < lifeBefore)
    undoHistory.Clear();
  else if (before != model.tileChecker)
    undoHistory.Record(before, model.tileChecker);
  RefreshUndoButtons();
}

void Ingame::UndoButton() {
  // Checked before the history is asked, because Undo shifts a move between its stacks and the
  // board would then no longer match them.
  if (!bPlayingGame || bAutoPlay) return;
  if (auto codes = undoHistory.Undo()) {
    SoundManager::Instance().PlaySFX("Button", false, 0);
    ShowUndoneBoard(*codes);
  }
}

void Ingame::RedoButton() {
  if (!bPlayingGame || bAutoPlay) return;
  if (auto codes = undoHistory.Redo()) {
    SoundManager::Instance().PlaySFX("Button", false, 0);
    ShowUndoneBoard(*codes);
  }
}

void Ingame::RefreshUndoButtons() {
  if (undoButton) undoButton->bInteractable = undoHistory.CanUndo();
  if (redoButton) redoButton->bInteractable = undoHistory.CanRedo();
}

void Ingame::ShowUndoneBoard(const CellGrid<int>& codes) {
  const engine::Image& source = FillColorSource();
  for (int x = 0; x < Size(); ++x)
    for (int y = 0; y < Size(); ++y) {
      int code = codes.At(x, y);
      if (code == model.tileChecker.At(x, y)) continue;
      model.tileChecker.Set(x, y, code);
      DrawEmpty(x, y);
      DrawCross(x, y, code == kCellCrossed ? *xImage : code == kCellWrong ? *failImage : xTransparentImage);
      if (code == kCellFilled) DrawFilled(x, y, source);
    }
  ApplyLayers();
  // The crossings a finished line caused are part of the codes; checking must not add others.
  for (int x = 0; x < Size(); ++x) LineCheckInto(false, x, false);
  for (int y = 0; y < Size(); ++y) LineCheckInto(true, y, false);
  RefreshUndoButtons();
  LocalSaveAndJudgeComplete();
}

void Ingame::UndoKeys() {
  auto& input = GetWorld().GetServices().input;
  if (!input.KeyHeld(engine::Key::Control)) return;
  if (input.KeyDown(engine::Key::Z)) {
    if (input.KeyHeld(engine::Key::Shift))
      RedoButton();
    else
      UndoButton();
  } else if (input.KeyDown(engine::Key::Y)) {
    RedoButton();
  }
}

}  // namespace pixeltale
