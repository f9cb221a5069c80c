#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Node;

// The pointer id of the mouse (and of a stylus read as the mouse); touches use their finger id.
inline constexpr int kMousePointerId = -1;

// One pointer as the event system tracks it, handed to every listener it calls. Listeners may
// change the press target (a control that takes over a press it did not start).
struct PointerEvent {
  int pointerId = kMousePointerId;
  Vec2 position;       // screen pixels, origin bottom-left
  Vec2 delta;          // since the previous frame
  Vec2 pressPosition;  // where the current press began
  double pressTime = 0;

  Handle<Node> hovered;      // the node of the topmost element under the pointer, if any
  Handle<Node> pressTarget;  // receives the release; a click needs the release over it
  Handle<Node> dragTarget;   // receives the drag events of this press
  bool bPressed = false;     // held down now
  bool bDragging = false;    // moved past the drag threshold with a drag target
  bool bEligibleForClick = false;
};

// Interfaces a component implements to receive the matching pointer events. Events go to the
// nearest node, from the element under the pointer upwards, that has a listener for them.
class PointerEnterListener {
 public:
  virtual ~PointerEnterListener() = default;
  virtual void OnPointerEnter(PointerEvent& event) = 0;
};

class PointerExitListener {
 public:
  virtual ~PointerExitListener() = default;
  virtual void OnPointerExit(PointerEvent& event) = 0;
};

class PointerDownListener {
 public:
  virtual ~PointerDownListener() = default;
  virtual void OnPointerDown(PointerEvent& event) = 0;
};

class PointerUpListener {
 public:
  virtual ~PointerUpListener() = default;
  virtual void OnPointerUp(PointerEvent& event) = 0;
};

class PointerClickListener {
 public:
  virtual ~PointerClickListener() = default;
  virtual void OnPointerClick(PointerEvent& event) = 0;
};

class DragBeginListener {
 public:
  virtual ~DragBeginListener() = default;
  virtual void OnDragBegin(PointerEvent& event) = 0;
};

class DragListener {
 public:
  virtual ~DragListener() = default;
  virtual void OnDrag(PointerEvent& event) = 0;
};

class DragEndListener {
 public:
  virtual ~DragEndListener() = default;
  virtual void OnDragEnd(PointerEvent& event) = 0;
};

// Told when the event system's selected element becomes, or stops being, this one.
class SelectListener {
 public:
  virtual ~SelectListener() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};

}  // namespace engine
