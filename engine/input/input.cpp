/*
 * Gathers raw touch, mouse, key and text events between frames and folds them in BeginFrame into
 * the state that the getters report until the next call. A finger stays in the list until its end
 * has been reported. Button and key changes queue up in arrival order and become edges, while
 * mouse, wheel and text are taken from their pending counterparts. Edges last for one frame, so
 * BeginFrame has to run once per frame.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

// Ended fingers are passed over, so an id reused before the next BeginFrame gets an entry of its
// own instead of reviving the one still waiting to report its end.
Input::Finger* Input::FindFinger(int id) {
  for (auto& f : fingers)
    if (f.id == id && !f.bEnded) return &f;
  return nullptr;
}

void Input::FingerDown(int id, Vec2 position) {
  if (Finger* f = FindFinger(id)) {
    f->position = position;
    return;
  }
  fingers.push_back({id, position, position});
}

void Input::FingerMove(int id, Vec2 position) {
  if (Finger* f = FindFinger(id)) f->position = position;
}

void Input::FingerUp(int id, Vec2 position) {
  if (Finger* f = FindFinger(id)) {
    f->position = position;
    f->bEnded = true;
  }
}

void Input::FingerCancel(int id) {
  if (Finger* f = FindFinger(id)) {
    f->bEnded = true;
    f->bCanceled = true;
  }
}

void Input::MouseButtonChange(int button, bool bDown) {
  if (button >= 0 && button < static_cast<int>(buttons.size())) pendingButtons.push_back({button, bDown});
}

void Input::KeyChange(Key key, bool bDown) { pendingKeys.push_back({static_cast<int>(key), bDown}); }

// Replays the changes in order against bHeld. From not held, a press and a release in one frame
// set both bDown and bUp and leave bHeld false; a second press while held sets no edge.
void Input::ApplyEdges(Edge& edge, const std::vector<bool>& changes) {
  edge.bDown = false;
  edge.bUp = false;
  for (bool down : changes) {
    if (down && !edge.bHeld) edge.bDown = true;
    if (!down && edge.bHeld) edge.bUp = true;
    edge.bHeld = down;
  }
}

void Input::BeginFrame() {
  touches.clear();
  std::vector<int> endedNextFrame;
  for (auto& f : fingers) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    t.deltaPosition = f.bBegan ? Vec2{} : f.position - f.previous;
    if (f.bEnded && f.bBegan) {
      // Down and up between two frames: report the press now and the release next frame.
      t.phase = TouchPhase::Began;
      endedNextFrame.push_back(f.id);
    } else if (f.bEnded)
      t.phase = f.bCanceled ? TouchPhase::Canceled : TouchPhase::Ended;
    else if (f.bBegan)
      t.phase = TouchPhase::Began;
    else
      t.phase = t.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    touches.push_back(t);
    f.previous = f.position;
    f.bBegan = false;
  }
  // A finger that went down and up between frames survives this pass with bBegan now false, so the
  // next BeginFrame reports its end and drops it.
  std::erase_if(fingers, [&](const Finger& f) {
    return f.bEnded && std::find(endedNextFrame.begin(), endedNextFrame.end(), f.id) == endedNextFrame.end();
  });

  mouse = pendingMouse;
  wheel = pendingWheel;
  // The wheel is a sum of movement and restarts each frame; pendingMouse is a position and stays.
  pendingWheel = 0;
  for (size_t b = 0; b < buttons.size(); ++b) {
    std::vector<bool> changes;
    for (const auto& e : pendingButtons)
      if (e.index == static_cast<int>(b)) changes.push_back(e.bDown);
    ApplyEdges(buttons[b], changes);
  }
  for (size_t k = 0; k < keys.size(); ++k) {
    std::vector<bool> changes;
    for (const auto& e : pendingKeys)
      if (e.index == static_cast<int>(k)) changes.push_back(e.bDown);
    ApplyEdges(keys[k], changes);
  }
  pendingButtons.clear();
  pendingKeys.clear();
  typed = std::move(pendingText);
  // A moved-from string has no specified content, so it is cleared before new text is appended.
  pendingText.clear();
}

}  // namespace engine
