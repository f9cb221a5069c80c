#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/backend/finger_slots.h"
#include "engine/core/math.h"

namespace engine {

class Input;

// Where the canvas lies: browsers report pointers in CSS pixels from the canvas's top-left
// corner, the game wants the canvas's own pixels (CSS size times the device pixel ratio), origin
// bottom-left.
struct CanvasMetrics {
  int pixelWidth = 0, pixelHeight = 0;
  float cssWidth = 1, cssHeight = 1;
  Vec2 ToScreen(float cssX, float cssY) const;
};

enum class PointerPhase { Down, Move, Up, Cancel };

// One changed touch of a browser touch event: the browser's identifier (any integer, reused
// once lifted) and its position on the canvas in CSS pixels.
struct BrowserTouch {
  int64_t identifier = 0;
  float x = 0, y = 0;
};

// The browser's pointer and key events as the engine's input. Touches become fingers numbered as
// phones do, the mouse's left button is a finger too (the desktop's way), Escape and the browser's
// back are the back key. Events arrive between frames and are handed over when a frame begins.
class WebInput {
 public:
  void Touches(PointerPhase phase, const std::vector<BrowserTouch>& changed, const CanvasMetrics& canvas);
  // button as browsers count them: 0 left, 1 middle, 2 right.
  void Mouse(PointerPhase phase, int button, float x, float y, const CanvasMetrics& canvas);
  // deltaMode as browsers give it: 0 pixels, 1 lines, 2 pages; positive deltaY scrolls down.
  void Wheel(double deltaY, int deltaMode);
  // KeyboardEvent.key; true when the game takes the key (so the page should not act on it too).
  bool Key(std::string_view key, bool bDown, bool bRepeat);
  // The browser's back (history or the phone's back gesture): one press of the back key.
  void Back();
  // Lifts every finger as cancelled and lets go of every key, for when the page loses the
  // pointer or the keyboard mid-press.
  void CancelAll();

  // Applies what arrived since the previous call.
  void Deliver(Input& input);

 private:
  FingerSlots fingers;
  std::vector<std::function<void(Input&)>> pending;
};

// What a browser's pixel ratio means in dots per inch: a CSS pixel is 1/160 inch on phones and
// tablets (the density-independent pixel) and 1/96 inch on desktop screens.
float DpiFromPixelRatio(double devicePixelRatio, bool bTouchScreen);

}  // namespace engine
