/*
 * Reduces the input to one pointer state. A device with a stylus name is read through the mouse
 * alone, and touches are then ignored; otherwise only the first touch counts.
 */
#include "game/board/board_pointer.h"

#include "engine/input/input.h"
#include "engine/ui/pointer_event.h"

namespace pixeltale {

bool IsStylusName(const std::string& deviceName) {
  // The match is case-sensitive and finds the letters anywhere in the name: "Pencil" passes, "PEN"
  // does not.
  return deviceName.find("Pen") != std::string::npos || deviceName.find("pen") != std::string::npos;
}

BoardPointer ReadBoardPointer(const engine::Input& input) {
  BoardPointer pointer;
  if (IsStylusName(input.PointingDeviceName())) {
    pointer.bStylus = true;
    pointer.uiPointerId = engine::kMousePointerId;
    pointer.screenPosition = input.MousePosition();
    pointer.bPress = input.MouseButtonDown(0);
    // The button reads as held in the frame it went down; that frame is the press alone.
    pointer.bHold = input.MouseButtonHeld(0) && !pointer.bPress;
    pointer.bRelease = input.MouseButtonUp(0);
    return pointer;
  }
  // Without a stylus name the mouse is not read, so no touch means no press, hold or release.
  if (input.TouchCount() == 0) return pointer;
  const engine::Touch& touch = input.GetTouch(0);
  pointer.uiPointerId = touch.fingerId;
  pointer.screenPosition = touch.position;
  pointer.bPress = touch.phase == engine::TouchPhase::Began;
  pointer.bHold = touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary;
  pointer.bRelease = touch.phase == engine::TouchPhase::Ended;
  return pointer;
}

}  // namespace pixeltale
