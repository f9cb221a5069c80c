#pragma once

#include <SDL.h>

#include "engine/backend/finger_slots.h"
#include "engine/core/math.h"

namespace engine {

class Input;

// How SDL's coordinates map to the game's: SDL gives mouse positions in window points (top-left
// origin) and touches in 0..1 of the window; the game wants drawable pixels, origin bottom-left.
struct WindowMetrics {
  int pixelWidth = 0, pixelHeight = 0;
  float pixelsPerPointX = 1, pixelsPerPointY = 1;
};

// Passes SDL's pointer and key events on to the engine's input. The mouse's left button is a
// finger, so a desktop plays like a phone; real touches are fingers too, numbered as phones do.
class SdlInput {
 public:
  void Translate(const SDL_Event& event, Input& input, const WindowMetrics& window);
  // Lifts every finger as cancelled, for when the window loses the pointer mid-press.
  void CancelAll(Input& input);

 private:
  static Vec2 FromPoint(float x, float y, const WindowMetrics& window);
  void Mouse(const SDL_Event& event, Input& input, const WindowMetrics& window);
  void Finger(const SDL_Event& event, Input& input, const WindowMetrics& window);
  static void Key(const SDL_KeyboardEvent& event, Input& input);

  FingerSlots fingers;
};

}  // namespace engine
