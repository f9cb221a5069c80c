#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace pixeltale {

// A development aid, on screen only in a game started for development: its button opens a panel
// whose action solves all but the last tile of every big picture in the progress held in memory,
// so the story's later states are a few taps away. Nothing is saved by it; the next save of the
// progress keeps what it did.
class EditManager : public engine::Behaviour {
 public:
  static constexpr int kEditTiles = 24;

  engine::Handle<engine::Button> editButton;
  engine::Handle<engine::Node> editUI;

  void ShowEditEvent();
  void HideEditEvent();
  void SaveEditData();

 protected:
  void OnStart() override;
};

}  // namespace pixeltale
