#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;       // screen pixels, origin bottom-left
  Vec2 deltaPosition;  // since the previous frame
};

// Shift and Control stand for either side's key.
enum class Key { Escape, Return, Space, Backspace, Left, Right, Up, Down, Tab, F1, F2, F3, F4,
                 Shift, Control, Z, X, Y, Plus, Minus, Count };

// The input state of one frame. Backends report raw events between frames; BeginFrame turns
// them into touch phases and this-frame key and button edges.
class Input {
 public:
  // Raw events, from a backend or a test script.
  void FingerDown(int id, Vec2 position);
  void FingerMove(int id, Vec2 position);
  void FingerUp(int id, Vec2 position);
  void FingerCancel(int id);
  void MouseMove(Vec2 position) { pendingMouse = position; }
  void MouseButtonChange(int button, bool bDown);
  void MouseWheel(float delta) { pendingWheel += delta; }
  void KeyChange(Key key, bool bDown);
  void SetPointingDeviceName(std::string name) { deviceName = std::move(name); }
  // Text the keyboard typed (UTF-8), as the platform composed it: dead keys and input methods
  // already applied, control keys left out.
  void TypeText(const std::string& utf8) { pendingText += utf8; }

  // Called once at the start of each frame.
  void BeginFrame();

  int TouchCount() const { return static_cast<int>(touches.size()); }
  const Touch& GetTouch(int index) const { return touches.at(index); }
  const std::vector<Touch>& Touches() const { return touches; }

  Vec2 MousePosition() const { return mouse; }
  bool MouseButtonDown(int button) const { return buttons[button].bDown; }
  bool MouseButtonHeld(int button) const { return buttons[button].bHeld; }
  bool MouseButtonUp(int button) const { return buttons[button].bUp; }
  float MouseWheelDelta() const { return wheel; }

  bool KeyDown(Key key) const { return keys[static_cast<int>(key)].bDown; }
  bool KeyHeld(Key key) const { return keys[static_cast<int>(key)].bHeld; }
  bool KeyUp(Key key) const { return keys[static_cast<int>(key)].bUp; }
  // What was typed since the previous frame.
  const std::string& TypedText() const { return typed; }

  // The display name of the pointing device in use; a stylus reads as containing "Pen".
  const std::string& PointingDeviceName() const { return deviceName; }
  bool IsStylus() const { return deviceName.find("Pen") != std::string::npos; }

  // Pixels a pointer must travel before a press counts as a drag.
  int dragThreshold = 10;

 private:
  struct Edge {
    bool bDown = false, bHeld = false, bUp = false;
  };
  struct Finger {
    int id;
    Vec2 position;
    Vec2 previous;
    bool bBegan = true;
    bool bEnded = false;
    bool bCanceled = false;
  };
  struct KeyEvent {
    int index;
    bool bDown;
  };
  static void ApplyEdges(Edge& edge, const std::vector<bool>& changes);
  Finger* FindFinger(int id);

  std::vector<Finger> fingers;
  std::vector<Touch> touches;
  Vec2 mouse, pendingMouse;
  float wheel = 0, pendingWheel = 0;
  std::array<Edge, 3> buttons{};
  std::array<Edge, static_cast<int>(Key::Count)> keys{};
  std::vector<KeyEvent> pendingButtons, pendingKeys;
  std::string deviceName = "Mouse";
  std::string typed, pendingText;
};

}  // namespace engine
