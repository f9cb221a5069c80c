/*
 * Carries a pen stroke through to its result and applies the player's options. FillTileOnKeyUp
 * turns the stroke into cell changes, ApplyChange draws each one and records its code, and
 * CheckAnswer rechecks the touched lines before the board is saved and judged. The draw calls
 * alter only the layer images, so a batch needs an apply to show. Lives run alongside: a wrong
 * mark costs one, and SetLife ends play at zero. Option handlers store the new value first,
 * because the checks and the drawing read it from preferences.
 */
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/text/world_label.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/puzzle/fill_rules.h"
#include "game/puzzle/ingame.h"
#include "game/puzzle/line_check.h"
#include "game/state/preference_keys.h"

namespace pixeltale {

// An option that was never stored counts as on.
bool Ingame::IsOptionOn(const char* key) const { return GetWorld().GetServices().preferences.GetInt(key, 1) == 1; }

const engine::Image& Ingame::FillColorSource() const {
  return IsOptionOn(prefs::kLifeMode) ? *pixelTileImage : *fakePixelTileImage;
}

void Ingame::DrawFilled(int x, int y, const engine::Image& colorSource) {
  // A colour without tiles of its own, or colours switched off, leaves the monochrome set in
  // place.
  const std::vector<engine::Image>* cells = &monoChromeTileList;
  if (IsOptionOn(prefs::kMapColor))
    if (const auto* colored = colorTileContainer.Find(PackColor(colorSource.GetPixel(x, y)))) cells = colored;
  if (cells->empty()) return;
  // An empty list has to be ruled out first, as size() - 1 would wrap round to a huge index.
  std::uniform_int_distribution<size_t> pick(0, cells->size() - 1);
  const engine::Image& cell = (*cells)[pick(random)];
  pixelBoardImage->CopyBlock(cell, 0, 0, pixelsPerTile, pixelsPerTile, x * pixelsPerTile, y * pixelsPerTile);
}

void Ingame::DrawEmpty(int x, int y) {
  pixelBoardImage->CopyBlock(pixelTransparentImage, 0, 0, pixelsPerTile, pixelsPerTile, x * pixelsPerTile,
                             y * pixelsPerTile);
}

void Ingame::ApplyChange(const CellChange& change) {
  switch (change.op) {
    case CellOp::FillFromSolution: DrawFilled(change.x, change.y, *pixelTileImage); break;
    case CellOp::FillFromDecoy: DrawFilled(change.x, change.y, *fakePixelTileImage); break;
    case CellOp::Unfill: DrawEmpty(change.x, change.y); break;
    case CellOp::Cross: DrawCross(change.x, change.y, *xImage); break;
    case CellOp::Uncross: DrawCross(change.x, change.y, xTransparentImage); break;
    case CellOp::MarkWrong: DrawCross(change.x, change.y, *failImage); break;
  }
  model.tileChecker.Set(change.x, change.y, CodeAfter(change.op));
  // At the last life this clears bPlayingGame, which keeps the CheckAnswer that follows a stroke
  // from storing the lost board again.
  if (change.op == CellOp::MarkWrong) SetLife(life - 1);
}

void Ingame::FillTileOnKeyUp(bool bFill) {
  int size = Size();
  bool bSingle = mouseDirection == MouseDirection::None;
  Cell start = bSingle ? Cell{currentTouchIndexOnBoard.x, currentTouchIndexOnBoard.y}
                       : Cell{initialTouchIndexOnBoard.x, initialTouchIndexOnBoard.y};
  Cell end{currentTouchIndexOnBoard.x, currentTouchIndexOnBoard.y};
  if (start.x < 0 || start.x >= size || start.y < 0 || start.y >= size) return;
  std::vector<Cell> cells = RunCells(start, end, static_cast<int>(mouseDirection), size);
  // Taken before any change, so that RecordMove has the state the move started from.
  CellGrid<int> before = model.tileChecker;
  int lifeBefore = life;
  bool bLifeMode = IsOptionOn(prefs::kLifeMode);
  for (const CellChange& change : PlanPen(model.tileChecker, solution, cells, bSingle, bFill, bLifeMode))
    ApplyChange(change);

  if (bFill) {
    // A drag from (4, 7) to (4, 3) checks column 4 over rows 3 to 7; min and max make the
    // direction irrelevant.
    bool bColumn = mouseDirection == MouseDirection::Up || mouseDirection == MouseDirection::Down;
    if (bColumn)
      CheckAnswer(false, start.x, std::min(start.y, end.y), std::max(start.y, end.y));
    else
      CheckAnswer(true, start.y, std::min(start.x, end.x), std::max(start.x, end.x));
  } else if (bPlayingGame) {
    SavePlayState();
  }
  ApplyLayers();
  // Comes after the checks, so the crosses they added on completed lines are already in the grid
  // by then.
  RecordMove(before, lifeBefore);
}

// A run on row 2 from x 3 to 6 rechecks row 2 and columns 3 to 6. A drag may end outside the
// board, hence the clamping: on a board of 10 cells, 12 becomes 9.
void Ingame::CheckAnswer(bool bRow, int index, int start, int end) {
  int last = Size() - 1;
  index = std::clamp(index, 0, last);
  start = std::clamp(start, 0, last);
  end = std::clamp(end, 0, last);
  if (bRow) {
    CheckRow(index);
    for (int x = start; x <= end; ++x) CheckCol(x);
  } else {
    CheckCol(index);
    for (int y = start; y <= end; ++y) CheckRow(y);
  }
  LocalSaveAndJudgeComplete();
}

void Ingame::LineCheckInto(bool bRow, int index, bool bMayCross) {
  int size = Size();
  std::vector<int> codes;
  std::vector<bool> filled;
  std::vector<Cell> cells;
  for (int p = 0; p < size; ++p) {
    // Columns are read from the top, y = size - 1, down, the order in which CreateTags built their
    // clues.
    Cell c = bRow ? Cell{p, index} : Cell{index, size - 1 - p};
    cells.push_back(c);
    codes.push_back(model.tileChecker.At(c.x, c.y));
    filled.push_back(IsSolutionFilled(c.x, c.y));
  }
  LineCheck check = CheckLine(codes, filled, IsOptionOn(prefs::kAutoCheck), tagNumberOffColor, bRow ? " " : "\n");
  auto& labels = bRow ? horizontalTagTextList : verticalTagTextList;
  // CreateTags stops early if a tag cannot be spawned, so the list may be short or hold a null
  // label.
  if (index < static_cast<int>(labels.size()) && labels[index]) labels[index]->text = check.text;
  (bRow ? model.rowCompleteCheckers : model.colCompleteCheckers)[index] = check.bComplete;
  if (!check.bComplete || !bMayCross || !IsOptionOn(prefs::kAutoFill)) return;
  // Only empty cells are crossed; fills and wrong marks keep their codes.
  for (const Cell& c : cells)
    if (model.tileChecker.At(c.x, c.y) == kCellEmpty) {
      model.tileChecker.Set(c.x, c.y, kCellCrossed);
      DrawCross(c.x, c.y, *xImage);
    }
  xBoardImage->Apply();
}

void Ingame::CheckRow(int y) { LineCheckInto(true, y, true); }
void Ingame::CheckCol(int x) { LineCheckInto(false, x, true); }

void Ingame::SetLife(int value) {
  life = value;
  auto& tweens = GetWorld().GetTweens();
  if (heartImage && heartSprites.size() >= 2) {
    engine::UiImage* image = heartImage.Get();
    auto* rect = image->GetNode().GetComponent<engine::UiRect>();
    // A second loss during the animation restarts it, so its tweens are stopped and the position,
    // perhaps halfway up, is put back.
    tweens.Kill(*image);
    if (rect) {
      tweens.Kill(*rect);
      rect->SetAnchoredPosition({0, 0});
    }
    image->GetNode().SetLocalScale(0.7f);
    image->color = engine::Color::White();
    image->sprite = heartSprites[1];
    image->SetNativeSize();
    if (rect)
      tweens.To<float>(
          *rect, [rect] { return rect->AnchoredPosition().y; },
          [rect](float v) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, v}); }, 10, 1);
    // Sprite 1 fades out as it rises; then sprite 0 takes its place at full scale and eases to
    // 0.7.
    tweens.To<float>(*image, [image] { return image->color.a; }, [image](float v) { image->color.a = v; }, 0, 1)
        .OnComplete([this, image, rect] {
          image->color = engine::Color::White();
          if (rect) rect->SetAnchoredPosition({0, 0});
          image->GetNode().SetLocalScale(1);
          image->sprite = heartSprites[0];
          image->SetNativeSize();
          GetWorld().GetTweens()
              .To<float>(
                  *image, [image] { return image->GetNode().LocalScale().x; },
                  [image](float v) { image->GetNode().SetLocalScale(v); }, 0.7f, 0.5f)
              .SetEase(engine::Ease::OutBack);
        });
  }
  if (heartCountText) heartCountText->text = "X " + std::to_string(life);
  if (life <= 0) {
    GetWorld().GetServices().preferences.DeleteKey(PlayStateKey());
    bPlayingGame = false;
    CallLater(1, [this] { OpenFailBoard(); });
  }
}

void Ingame::ChangeTileColor() {
  const engine::Image& source = FillColorSource();
  for (int x = 0; x < Size(); ++x)
    for (int y = 0; y < Size(); ++y)
      if (model.tileChecker.At(x, y) == kCellFilled) DrawFilled(x, y, source);
  pixelBoardImage->Apply();
}

void Ingame::OnAutoCheckChanged(bool bOn) {
  GetWorld().GetServices().preferences.SetInt(prefs::kAutoCheck, bOn ? 1 : 0);
  // Clue texts depend on the option, so the lines are redone both when it goes on and when it goes
  // off.
  for (int x = 0; x < Size(); ++x) CheckCol(x);
  for (int y = 0; y < Size(); ++y) CheckRow(y);
}

void Ingame::OnAutoFillChanged(bool bOn) {
  GetWorld().GetServices().preferences.SetInt(prefs::kAutoFill, bOn ? 1 : 0);
  // Crosses already added stay when the option goes off.
  if (!bOn) return;
  for (int x = 0; x < Size(); ++x) CheckCol(x);
  for (int y = 0; y < Size(); ++y) CheckRow(y);
}

void Ingame::OnMapColorChanged(bool bOn) {
  GetWorld().GetServices().preferences.SetInt(prefs::kMapColor, bOn ? 1 : 0);
  ChangeTileColor();
}

void Ingame::MarkWrongFills() {
  for (int x = 0; x < Size(); ++x)
    for (int y = 0; y < Size(); ++y)
      if (model.tileChecker.At(x, y) == kCellFilled && !IsSolutionFilled(x, y)) {
        // The cross layer lies beneath the fills, so the fill has to go or it would hide the wrong
        // mark.
        DrawEmpty(x, y);
        ApplyChange({x, y, CellOp::MarkWrong});
      }
}

void Ingame::OnLifeModeChanged(bool bOn) {
  GetWorld().GetServices().preferences.SetInt(prefs::kLifeMode, bOn ? 1 : 0);
  // Switching lives off neither restores lives nor turns wrong marks back into fills.
  if (!bOn) {
    if (heart) heart->GetNode().SetActive(false);
    return;
  }
  // The lives this may take are never given back, so the moves before cannot be taken back.
  undoHistory.Clear();
  RefreshUndoButtons();
  MarkWrongFills();
  ApplyLayers();
  for (int x = 0; x < Size(); ++x) CheckCol(x);
  for (int y = 0; y < Size(); ++y) CheckRow(y);
  if (heart) heart->GetNode().SetActive(true);
}

}  // namespace pixeltale
