#pragma once

#include "engine/backend/web/web_input.h"

namespace engine {

class WebDevice;

// Listens to the page through the browser's HTML5 events and hands them to WebInput: touches
// and mouse presses on the canvas (the page's scrolling, pinch zoom and the mouse events browsers
// imitate after a touch are turned off there), the mouse's moves and releases anywhere, keys,
// the browser's back, and losing the page (every finger lifted as cancelled).
class WebEvents {
 public:
  WebEvents(const char* canvasSelector, const WebDevice& device);
  ~WebEvents();
  WebEvents(const WebEvents&) = delete;
  WebEvents& operator=(const WebEvents&) = delete;

  WebInput& Translated() { return input; }
  const CanvasMetrics& Canvas() const;
  // Called from the page's history handler.
  void Back() { input.Back(); }

 private:
  const char* canvas;
  const WebDevice& device;
  WebInput input;
};

}  // namespace engine
