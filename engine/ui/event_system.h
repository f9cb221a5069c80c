#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class Canvas;
class Node;
class UiGraphic;
class World;

// Turns touches and the mouse into pointer events on interface elements.
//
// Frame order: it runs from the world's frame-start hook, after the input has taken this
// frame's events and before any behaviour starts or updates. It lays out every canvas, finds
// the topmost element under each pointer, and delivers enter, exit, down, up, click and drag
// events before game code runs, so an update sees this frame's "pointer over the interface"
// answers and the effects of this frame's clicks.
//
// Which element is on top: overlay canvases above camera canvases; among overlays the higher
// sorting order; among camera canvases the deeper camera, then the higher sorting order; inside
// a canvas later siblings above earlier ones and children above their parent. Inactive nodes,
// disabled graphics, graphics that are no raycast target, canvas groups that do not block
// raycasts and points outside an enclosing mask are passed over.
//
// Touches are pointers with their finger ids; the mouse is pointer kMousePointerId and is read
// only while no finger touches the screen (a desktop backend may report the mouse as a touch
// too) and once it has moved or been pressed.
class EventSystem : public Component {
 public:
  // The world's event system, made on a node kept across scene loads when there is none yet.
  static EventSystem& Of(World& world);

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);

  // One frame of pointer handling; called by the frame-start hook.
  void Process();

  // Whether the pointer lay over an interface element this frame. A touch that ended this
  // frame still answers for this frame.
  bool IsPointerOverElement(int pointerId = kMousePointerId) const;
  // The node of the topmost element under the pointer this frame, or null.
  Node* HoveredNode(int pointerId) const;
  // The tracked state of a pointer, or null when it is not known.
  const PointerEvent* Pointer(int pointerId) const;

  Node* Selected() const { return selected.Get(); }
  void SetSelected(Node* element);

  // The topmost graphic that takes pointers at a screen point, over all canvases.
  UiGraphic* RaycastAt(Vec2 screenPoint);
  // The drawn canvases as they stand now, the one whose elements lie on top first.
  std::vector<Canvas*> CanvasesTopmostFirst();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct PointerState {
    PointerEvent event;
    std::vector<Handle<Node>> entered;  // the hovered node and its ancestors, deepest first
    bool bEnded = false;
  };

  void SortCanvases();
  void ProcessTouches();
  void ProcessMouse();
  void Hover(PointerState& state, Node* hit);
  void Press(PointerState& state, Node* hit);
  void Drag(PointerState& state);
  void Release(PointerState& state, Node* hit, bool bAllowClick);
  PointerState& Track(int pointerId, Vec2 position);

  std::vector<Handle<Canvas>> canvases;  // in registration order
  std::vector<Handle<Canvas>> ordered;   // this frame's canvases, topmost first
  std::map<int, PointerState> pointers;
  Handle<Node> selected;
  Vec2 lastMousePosition;
  bool bMouseSeen = false;
  uint64_t hookId = 0;
};

}  // namespace engine
