#include "engine/backend/web/browser/web_events.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/backend/web/browser/web_device.h"

namespace engine {

namespace {

// Browsers report whole CSS pixels here; the centre of that pixel is where the finger is.
constexpr float kPixelCentre = 0.5f;

PointerPhase TouchPhaseOf(int eventType) {
  switch (eventType) {
    case EMSCRIPTEN_EVENT_TOUCHSTART: return PointerPhase::Down;
    case EMSCRIPTEN_EVENT_TOUCHMOVE: return PointerPhase::Move;
    case EMSCRIPTEN_EVENT_TOUCHEND: return PointerPhase::Up;
    default: return PointerPhase::Cancel;
  }
}

EM_BOOL OnTouch(int eventType, const EmscriptenTouchEvent* event, void* user) {
  auto* owner = static_cast<WebEvents*>(user);
  std::vector<BrowserTouch> changed;
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& t = event->touches[i];
    if (t.isChanged)
      changed.push_back({t.identifier, static_cast<float>(t.clientX) + kPixelCentre,
                         static_cast<float>(t.clientY) + kPixelCentre});
  }
  owner->Translated().Touches(TouchPhaseOf(eventType), changed, owner->Canvas());
  // Handled: no scrolling, no pinch zoom, no imitated mouse events.
  return EM_TRUE;
}

EM_BOOL OnMouse(int eventType, const EmscriptenMouseEvent* event, void* user) {
  auto* owner = static_cast<WebEvents*>(user);
  PointerPhase phase = eventType == EMSCRIPTEN_EVENT_MOUSEDOWN ? PointerPhase::Down
                       : eventType == EMSCRIPTEN_EVENT_MOUSEUP ? PointerPhase::Up
                                                                : PointerPhase::Move;
  owner->Translated().Mouse(phase, event->button, static_cast<float>(event->clientX) + kPixelCentre,
                     static_cast<float>(event->clientY) + kPixelCentre, owner->Canvas());
  return phase == PointerPhase::Down ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* event, void* user) {
  static_cast<WebEvents*>(user)->Translated().Wheel(event->deltaY, static_cast<int>(event->deltaMode));
  return EM_TRUE;
}

EM_BOOL OnKey(int eventType, const EmscriptenKeyboardEvent* event, void* user) {
  return static_cast<WebEvents*>(user)->Translated().Key(event->key, eventType == EMSCRIPTEN_EVENT_KEYDOWN, event->repeat)
             ? EM_TRUE
             : EM_FALSE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user) {
  static_cast<WebEvents*>(user)->Translated().CancelAll();
  return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
  if (event->hidden) static_cast<WebEvents*>(user)->Translated().CancelAll();
  return EM_FALSE;
}

// The browser's back leaves the page unless a history entry of our own is there to take it: one
// is pushed at start and again after every back, each back becoming one press of the back key.
// Each entry of ours counts the entries of ours below it, so that the game's quit knows how far
// back the page began, also after a reload, which keeps the entries and pushes one more.
EM_JS(void, TrapBrowserBack, (void* owner), {
  var push = function() {
    var below = history.state && history.state.pixeltale ? history.state.depth || 0 : 0;
    history.pushState({pixeltale: true, depth: below + 1}, "");
  };
  push();
  window.addEventListener("popstate", function() {
    push();
    Module._pixeltale_web_back(owner);
  });
});

}  // namespace

WebEvents::WebEvents(const char* canvasSelector, const WebDevice& webDevice) : canvas(canvasSelector), device(webDevice) {
  emscripten_set_touchstart_callback(canvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(canvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(canvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, OnTouch);
  emscripten_set_mousedown_callback(canvas, this, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  emscripten_set_wheel_callback(canvas, this, EM_TRUE, OnWheel);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnBlur);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
  TrapBrowserBack(this);
}

const CanvasMetrics& WebEvents::Canvas() const { return device.Canvas(); }

WebEvents::~WebEvents() { emscripten_html5_remove_all_event_listeners(); }

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void pixeltale_web_back(engine::WebEvents* owner) { owner->Back(); }
