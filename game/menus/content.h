#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Label;
}

namespace pixeltale {

class NormalUI;

// One stage slot of the stage list: a button showing a picture solved in colour, or, unsolved,
// its status and, for a picture cut into tiles, how many tiles are solved. Children: [0] status
// image, [1] name label, [2] picture image, [3] tile-progress display.
class Content : public engine::Behaviour {
 public:
  int imageKey = 0;
  engine::Handle<NormalUI> normalUI;
  engine::Handle<engine::Label> completeDivisionText;
  // False for a slot that holds a picture cut into several tiles.
  bool isOne = true;
  // The slot's shape, "1X1" to "3X2": which of the list's background sprites it wears.
  std::string shapeCode = "1X1";

  // The solved look: the picture in colour with its title.
  void SetContent();
  // The unsolved look; bSaved shows the status of a puzzle left half done.
  void SetUnsolved(bool bSaved, int solvedTiles, int tiles);
  void ContentButton();

 protected:
  void OnStart() override;
};

}  // namespace pixeltale
