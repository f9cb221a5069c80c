#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace pixeltale {

class Ingame;

// Puts the zoom tutorial's card where it hides neither the board nor its clues nor a control,
// found from where the puzzle scene laid them out: above the column clues, shrunk a little or
// moved beside the top buttons when the room there is short. It is placed each time it is shown
// and when the screen changes, never while the player zooms, so it does not dodge about.
class ZoomCardPlacer : public engine::Behaviour {
 public:
  engine::Handle<Ingame> ingame;

  static constexpr float kGap = 24;  // canvas units kept free round the card
  static constexpr float kMinScale = 0.6f;

  void Place();

 protected:
  void OnEnable() override { placedWidth = placedHeight = 0; }
  void OnLateUpdate() override;

 private:
  int placedWidth = 0, placedHeight = 0;
};

}  // namespace pixeltale
