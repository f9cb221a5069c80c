/*
 * Turns the frame's touches and mouse state into calls on listener components. Process drops the
 * pointers that ended last frame, sorts and lays out the canvases, then takes the touches and
 * after them the mouse through Track, a raycast and the Hover, Press, Drag and Release steps.
 * These steps share one PointerState per pointer, whose event carries the press and drag targets
 * from Press until Release clears them. Listeners run in the middle of this and may destroy nodes,
 * so state that outlives a delivery is kept in handles.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

namespace {
template <typename Listener>
bool HasListener(const Node& node) {
  for (const auto& c : node.Components())
    if (dynamic_cast<Listener*>(c.get()) && c->IsActiveAndEnabled() && !c->IsDestroying()) return true;
  return false;
}

// The nearest node from `start` upwards with an enabled listener of this kind.
template <typename Listener>
Node* FindListener(Node* start) {
  for (Node* n = start; n; n = n->Parent())
    if (HasListener<Listener>(*n)) return n;
  return nullptr;
}

// Calls every enabled listener of this kind on the node; a listener may destroy anything.
template <typename Listener, typename Call>
void Deliver(Node* node, Call call) {
  if (!node) return;
  Handle<Node> alive(node);
  // The targets are collected before the first call, because a listener may add or remove
  // components and upset a loop over them. Each one is checked again right before its call, so a
  // component disabled or destroyed by an earlier listener is left out.
  std::vector<Handle<Component>> targets;
  for (const auto& c : node->Components())
    if (dynamic_cast<Listener*>(c.get())) targets.emplace_back(c.get());
  for (auto& target : targets) {
    Component* c = target.Get();
    if (!alive || !c || !c->IsActiveAndEnabled() || c->IsDestroying()) continue;
    call(*dynamic_cast<Listener*>(c));
  }
}

// Larger first: which canvas's elements lie on top.
bool DrawsAbove(const Canvas& a, const Canvas& b) {
  const Camera* ca = a.ActiveCamera();
  const Camera* cb = b.ActiveCamera();
  // True when exactly one of the two has a camera; the one without it lies on top.
  if (!ca != !cb) return !ca;
  if (ca && ca->depth != cb->depth) return ca->depth > cb->depth;
  return a.sortingOrder > b.sortingOrder;
}
}  // namespace

EventSystem& EventSystem::Of(World& world) {
  static Handle<EventSystem> cached;
  // One cached handle serves all worlds, so it counts only if it belongs to this world and is not
  // being destroyed. Otherwise the world is searched, and a new node is made as the last resort.
  if (EventSystem* known = cached.Get(); known && &known->GetWorld() == &world && !known->IsDestroying()) return *known;
  EventSystem* found = world.FindByType<EventSystem>();
  if (!found || found->IsDestroying()) {
    Node& node = world.CreateNode("EventSystem");
    node.KeepAcrossLoads();
    found = &node.AddComponent<EventSystem>();
  }
  cached = Handle<EventSystem>(found);
  return *found;
}

// The hook captures this, so OnDisable has to remove it.
void EventSystem::OnEnable() { hookId = GetWorld().AddFrameStartHook([this] { Process(); }); }

void EventSystem::OnDisable() {
  GetWorld().RemoveFrameStartHook(hookId);
  hookId = 0;
}

void EventSystem::Register(Canvas& canvas) {
  // Registering a canvas twice keeps its first place in the order, which decides ties in
  // SortCanvases.
  if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.emplace_back(&canvas);
}

void EventSystem::Unregister(Canvas& canvas) {
  std::erase_if(canvases, [&canvas](const Handle<Canvas>& h) { return h.Get() == &canvas || !h; });
}

void EventSystem::SortCanvases() {
  // Dead handles must go first: the loop below uses each canvas without a null check.
  std::erase_if(canvases, [](const Handle<Canvas>& h) { return !h; });
  ordered.clear();
  // Reversed first: of two equal canvases the later registered one was built later and lies on top.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    if (Canvas* canvas = it->Get(); canvas->IsActiveAndEnabled() && !canvas->IsNested()) ordered.emplace_back(canvas);
  // The sort has to be stable, or equal canvases would lose the reversed order set up above.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Handle<Canvas>& a, const Handle<Canvas>& b) { return DrawsAbove(*a, *b); });
}

// Searches the order left by the last SortCanvases. The canvases are checked again because a
// listener may have disabled or destroyed one since.
UiGraphic* EventSystem::RaycastAt(Vec2 screenPoint) {
  for (const auto& handle : ordered)
    if (Canvas* canvas = handle.Get(); canvas && canvas->IsActiveAndEnabled())
      if (UiGraphic* hit = canvas->Raycast(screenPoint)) return hit;
  return nullptr;
}

std::vector<Canvas*> EventSystem::CanvasesTopmostFirst() {
  SortCanvases();
  std::vector<Canvas*> out;
  for (const auto& handle : ordered) out.push_back(handle.Get());
  return out;
}

void EventSystem::Process() {
  // An ended pointer is kept until the next frame's Process, so game code can still ask about it
  // after its release.
  for (auto it = pointers.begin(); it != pointers.end();) it = it->second.bEnded ? pointers.erase(it) : std::next(it);
  SortCanvases();
  // All layouts are settled before any pointer is tested, since Raycast reads the node transforms
  // as they stand.
  for (const auto& handle : ordered)
    if (Canvas* canvas = handle.Get()) canvas->UpdateLayout();
  ProcessTouches();
  ProcessMouse();
}

EventSystem::PointerState& EventSystem::Track(int pointerId, Vec2 position) {
  auto [it, bNew] = pointers.try_emplace(pointerId);
  PointerEvent& event = it->second.event;
  // A new pointer starts at its own position, so its first delta is zero rather than a jump from
  // the origin.
  if (bNew) {
    event.pointerId = pointerId;
    event.position = position;
  }
  event.delta = position - event.position;
  event.position = position;
  return it->second;
}

void EventSystem::ProcessTouches() {
  const Input& input = GetWorld().GetServices().input;
  for (const Touch& touch : input.Touches()) {
    PointerState& state = Track(touch.fingerId, touch.position);
    UiGraphic* graphic = RaycastAt(touch.position);
    Node* hit = graphic ? &graphic->GetNode() : nullptr;
    state.event.hovered = hit;
    switch (touch.phase) {
      case TouchPhase::Began:
        Hover(state, hit);
        Press(state, hit);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        Hover(state, hit);
        Drag(state);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        Hover(state, hit);
        // The final movement is handled before the release, so it can still start a drag or reach
        // OnDrag. A cancelled touch takes the same path but is refused the click.
        Drag(state);
        Release(state, hit, touch.phase == TouchPhase::Ended);
        // A lifted finger is over nothing any more.
        Hover(state, nullptr);
        state.bEnded = true;
        break;
    }
  }
}

void EventSystem::ProcessMouse() {
  const Input& input = GetWorld().GetServices().input;
  Vec2 position = input.MousePosition();
  // Once set, the flag stays set, so a mouse that comes to rest keeps hovering.
  bMouseSeen = bMouseSeen || position != lastMousePosition || input.MouseButtonDown(0) || input.MouseButtonHeld(0);
  lastMousePosition = position;
  if (!bMouseSeen || input.TouchCount() > 0) return;
  PointerState& state = Track(kMousePointerId, position);
  UiGraphic* graphic = RaycastAt(position);
  Node* hit = graphic ? &graphic->GetNode() : nullptr;
  state.event.hovered = hit;
  Hover(state, hit);
  // Down is handled before up, so a press and release within one frame still make a click.
  if (input.MouseButtonDown(0)) Press(state, hit);
  if (state.event.bPressed) Drag(state);
  if (input.MouseButtonUp(0) && state.event.bPressed) Release(state, hit, true);
}

// Compares the old and new chains of hovered nodes and tells only those that differ. Moving from
// one button to its sibling in a panel sends an exit to the first and an enter to the second,
// while the panel, present in both chains, hears nothing.
void EventSystem::Hover(PointerState& state, Node* hit) {
  std::vector<Handle<Node>> chain;
  for (Node* n = hit; n; n = n->Parent()) chain.emplace_back(n);
  auto contains = [](const std::vector<Handle<Node>>& list, Node* wanted) {
    return std::any_of(list.begin(), list.end(), [wanted](const Handle<Node>& h) { return h.Get() == wanted; });
  };
  // The new chain is stored before any listener runs, so the state is already current during the
  // calls.
  auto previous = std::exchange(state.entered, chain);
  for (auto& handle : previous)
    if (Node* n = handle.Get(); n && !contains(chain, n))
      Deliver<PointerExitListener>(n, [&](PointerExitListener& l) { l.OnPointerExit(state.event); });
  for (auto& handle : chain)
    if (Node* n = handle.Get(); n && !contains(previous, n))
      Deliver<PointerEnterListener>(n, [&](PointerEnterListener& l) { l.OnPointerEnter(state.event); });
}

void EventSystem::Press(PointerState& state, Node* hit) {
  PointerEvent& event = state.event;
  event.bPressed = true;
  event.bDragging = false;
  event.bEligibleForClick = true;
  event.pressPosition = event.position;
  event.pressTime = GetWorld().GetClock().unscaledTime;

  // Pressing anything but the selected element clears the selection; a control that wants
  // to be selected takes it in its own pointer-down.
  if (FindListener<SelectListener>(hit) != selected.Get()) SetSelected(nullptr);
  Node* downTarget = FindListener<PointerDownListener>(hit);
  Node* clickTarget = FindListener<PointerClickListener>(hit);
  // Release clicks only if the nearest click listener is this same node. Where the nearest down
  // and click listeners sit on different nodes, the down listener takes the press and no click
  // follows.
  event.pressTarget = downTarget ? downTarget : clickTarget;
  event.dragTarget = FindListener<DragListener>(hit);
  // Delivered last, so the listener sees the press and drag targets already filled in.
  Deliver<PointerDownListener>(downTarget, [&](PointerDownListener& l) { l.OnPointerDown(event); });
}

void EventSystem::Drag(PointerState& state) {
  PointerEvent& event = state.event;
  Node* target = event.dragTarget.Get();
  if (!event.bPressed || !target) return;
  bool bBegins = !event.bDragging;
  if (bBegins) {
    float threshold = static_cast<float>(GetWorld().GetServices().input.dragThreshold);
    // With a threshold of 10, moving from (100, 100) to (106, 107) covers about 9.2 and waits;
    // reaching (106, 108) covers exactly 10 and starts the drag.
    if (Vec2::Distance(event.position, event.pressPosition) < threshold) return;
    event.bDragging = true;
    Deliver<DragBeginListener>(target, [&](DragBeginListener& l) { l.OnDragBegin(event); });
    // A drag taken by an element other than the pressed one ends the press without a click.
    if (Node* pressed = event.pressTarget.Get(); pressed != target) {
      Deliver<PointerUpListener>(pressed, [&](PointerUpListener& l) { l.OnPointerUp(event); });
      event.pressTarget = nullptr;
      // Reached only when the nodes differ: a drag on the pressed node itself leaves its click
      // eligibility alone.
      event.bEligibleForClick = false;
    }
  }
  // The first OnDrag follows OnDragBegin in the same frame, and later ones need movement. The
  // target is read again because the calls above may have destroyed it.
  if (bBegins || event.delta != Vec2{})
    Deliver<DragListener>(event.dragTarget.Get(), [&](DragListener& l) { l.OnDrag(event); });
}

void EventSystem::Release(PointerState& state, Node* hit, bool bAllowClick) {
  PointerEvent& event = state.event;
  Node* pressed = event.pressTarget.Get();
  Deliver<PointerUpListener>(pressed, [&](PointerUpListener& l) { l.OnPointerUp(event); });
  // The nearest click listener is looked up from the node under the release, so letting go over a
  // child of the pressed button still clicks it.
  if (bAllowClick && event.bEligibleForClick && pressed && FindListener<PointerClickListener>(hit) == pressed)
    Deliver<PointerClickListener>(pressed, [&](PointerClickListener& l) { l.OnPointerClick(event); });
  if (event.bDragging)
    Deliver<DragEndListener>(event.dragTarget.Get(), [&](DragEndListener& l) { l.OnDragEnd(event); });
  // Cleared after the deliveries, so the up, click and drag-end listeners can still read the press
  // and drag state.
  event.bPressed = false;
  event.bDragging = false;
  event.bEligibleForClick = false;
  event.pressTarget = nullptr;
  event.dragTarget = nullptr;
}

void EventSystem::SetSelected(Node* element) {
  Node* previous = selected.Get();
  if (previous == element) return;
  // Stored before the callbacks, so Selected() already names the new element inside OnDeselect.
  selected = element;
  Deliver<SelectListener>(previous, [](SelectListener& l) { l.OnDeselect(); });
  Deliver<SelectListener>(element, [](SelectListener& l) { l.OnSelect(); });
}

const PointerEvent* EventSystem::Pointer(int pointerId) const {
  auto it = pointers.find(pointerId);
  // The result points into the tracked entry, which Process erases the frame after the pointer
  // ends, so it should not be kept across frames.
  return it == pointers.end() ? nullptr : &it->second.event;
}

Node* EventSystem::HoveredNode(int pointerId) const {
  const PointerEvent* event = Pointer(pointerId);
  return event ? event->hovered.Get() : nullptr;
}

bool EventSystem::IsPointerOverElement(int pointerId) const { return HoveredNode(pointerId) != nullptr; }

}  // namespace engine
