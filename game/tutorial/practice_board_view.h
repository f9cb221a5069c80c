#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/tutorial/practice_board.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace pixeltale {

// The practice board that the how-to pages from step 5 on share: its cells and clue tags.
class PracticeBoardView : public engine::Component {
 public:
  std::array<engine::Handle<engine::UiImage>, practice::kCells> tiles;
  std::array<engine::Handle<engine::Label>, practice::kSide> horizontalNumberTags;
  std::array<engine::Handle<engine::Label>, practice::kSide> verticalNumberTags;

  // Paints the cells solved before `step` in the picture's colours, makes the rest white and
  // writes every clue with its done numbers marked.
  void ShowBefore(int step);
};

}  // namespace pixeltale
