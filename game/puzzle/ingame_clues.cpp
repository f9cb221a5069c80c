#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/world_label.h"
#include "game/puzzle/clue_text.h"
#include "game/puzzle/ingame.h"

namespace pixeltale {

namespace {

// Styles a freshly spawned clue label: background, scale, group order and number colour.
engine::WorldLabel* StyleTag(engine::Node& tag, engine::Color background, float scale, int order,
                             engine::Color numberColor) {
  if (auto* renderer = tag.GetComponentInChildren<engine::SpriteRenderer>(true)) renderer->color = background;
  if (auto* group = tag.GetComponent<engine::SortingGroup>()) group->sortingOrder = order;
  tag.SetLocalScale({scale, scale, scale});
  auto* text = tag.Child(0) ? tag.Child(0)->GetComponent<engine::WorldLabel>() : nullptr;
  if (text) text->settings.color = numberColor;
  return text;
}

// Share of the screen width kept free between the safe area's left edge and the longest row clue.
constexpr float kRowClueMargin = 0.015f;
// The narrowest extra space between the numbers of a long row clue, in ems: still several times
// the gap between the digits of one number.
constexpr float kTightestWordSpacing = 0.1f;

// A long row clue would reach the screen's left edge. Its right end stays against the board:
// first the spaces between its numbers narrow, then, when that is not enough, the numbers
// shrink until the margin stays free. A little is left over for the rounding of glyphs at the
// size they are drawn.
void FitRowTag(engine::WorldLabel& text, float leftLimit) {
  engine::Rect ink = text.WorldTextBounds();
  if (ink.x >= leftLimit || ink.XMax() <= leftLimit) return;
  auto spaces = static_cast<float>(std::count(text.text.begin(), text.text.end(), ' '));
  if (spaces > 0) {
    float emWorld = text.settings.fontSize / text.pixelsPerUnit * text.GetNode().WorldMatrix().a;
    float needed = (leftLimit - ink.x) / (spaces * emWorld) * 1.03f;
    text.settings.wordSpacing = std::max(kTightestWordSpacing, text.settings.wordSpacing - needed);
    ink = text.WorldTextBounds();
    if (ink.x >= leftLimit) return;
  }
  text.settings.fontSize *= (ink.XMax() - leftLimit) / ink.width * 0.97f;
}

}  // namespace

float Ingame::TagScale() const { return delTileSize * 100 * numberTagScaleRatio / tagHeightPixels; }

void Ingame::CreateTags() {
  int size = Size();
  engine::Rect bounds = FillBounds();
  auto& world = GetWorld();
  const engine::Image* cross = xImage.get();

  for (int y = 0; y < size; ++y) {
    engine::Node* tag = world.Spawn(rowTagTemplate, horizontalTags.Get());
    if (!tag) return;
    tag->SetPosition({bounds.x, bounds.y + delTileSize * (y + 0.5f), 0});
    engine::WorldLabel* text = StyleTag(*tag, tagColor, TagScale(), FillOrder() + 9, tagNumberOnColor);
    std::vector<bool> line;
    for (int x = 0; x < size; ++x) line.push_back(IsSolutionFilled(x, y));
    Clue clue = LineClue(line);
    model.rows[y] = clue;
    if (ClueBlocks(clue).empty()) {
      if (text) text->text = EmptyLineClueText(tagNumberOffColor);
      for (int x = 0; x < size; ++x) {
        model.tileChecker.Set(x, y, kCellCrossed);
        if (cross) DrawCross(x, y, *cross);
      }
      model.rowCompleteCheckers[y] = true;
    } else if (text) {
      text->text = RowClueText(clue);
    }
    horizontalTagTextList.emplace_back(text);
  }

  for (int x = 0; x < size; ++x) {
    engine::Node* tag = world.Spawn(columnTagTemplate, verticalTags.Get());
    if (!tag) return;
    tag->SetPosition({bounds.x + delTileSize * (x + 0.5f), bounds.YMax(), 0});
    engine::WorldLabel* text = StyleTag(*tag, tagColor, TagScale(), FillOrder() + 9, tagNumberOnColor);
    std::vector<bool> line;
    for (int y = size - 1; y >= 0; --y) line.push_back(IsSolutionFilled(x, y));
    Clue clue = LineClue(line);
    model.cols[x] = clue;
    if (ClueBlocks(clue).empty()) {
      if (text) text->text = EmptyLineClueText(tagNumberOffColor);
      for (int y = 0; y < size; ++y) {
        model.tileChecker.Set(x, y, kCellCrossed);
        if (cross) DrawCross(x, y, *cross);
      }
      model.colCompleteCheckers[x] = true;
    } else if (text) {
      text->text = ColumnClueText(clue);
    }
    verticalTagTextList.emplace_back(text);
  }
  xBoardImage->Apply();
}

void Ingame::FitRowTagsRightOf(float screenLeft) {
  if (!mainCamera) return;
  auto& device = GetWorld().GetServices().device;
  float left = screenLeft + static_cast<float>(device.ScreenWidth()) * kRowClueMargin;
  float limit = mainCamera->ScreenToWorldPoint({left, 0}).x;
  for (const auto& text : horizontalTagTextList)
    if (text) FitRowTag(*text, limit);
}

}  // namespace pixeltale
