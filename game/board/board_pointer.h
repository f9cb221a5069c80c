#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {
class Input;
}

namespace pixeltale {

// The pointer that drives the board this frame: the first touch, or a stylus read through the
// mouse's first button. A cancelled touch gives neither press, hold nor release.
struct BoardPointer {
  bool bStylus = false;
  bool bPress = false, bHold = false, bRelease = false;
  engine::Vec2 screenPosition;
  int uiPointerId = 0;  // the event system's id for "is it over the interface"
};

bool IsStylusName(const std::string& deviceName);
BoardPointer ReadBoardPointer(const engine::Input& input);

}  // namespace pixeltale
