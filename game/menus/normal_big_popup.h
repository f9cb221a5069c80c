#pragma once

#include <array>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/ui/popup.h"

namespace engine {
class GridLayout;
class Label;
class Node;
}  // namespace engine

namespace pixeltale {

// The tiles of a normal picture cut into several puzzles: which are solved, and a press on one
// plays it. Newly solved tiles fade in when the popup opens again after their puzzle.
class NormalBigPopup : public Popup {
 public:
  engine::Handle<engine::Label> completeDivisionText;
  // One tile button per possible tile; the picture's tiles across set its column count.
  engine::Handle<engine::GridLayout> contents;
  engine::Handle<engine::Node> stateImage;  // shown while the picture is unsolved
  engine::Handle<engine::Label> imageNameText;
  // [0] unsolved tile, [1] unsolved tile with a stored play state.
  std::array<engine::Sprite, 2> tileSprites;

  // Builds the grid for the game state's picture and opens.
  void Show();
  void CloseButton();

 protected:
  void OnUpdate() override;
};

}  // namespace pixeltale
