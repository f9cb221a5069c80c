#pragma once

#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "engine/backend/web/browser/web_audio.h"
#include "engine/backend/web/browser/web_device.h"
#include "engine/backend/web/browser/web_events.h"
#include "engine/backend/web/browser/web_storage.h"
#include "engine/backend/web/browser/webgl_render_backend.h"
#include "engine/core/platform.h"

namespace engine {

struct WebConfig {
  // The page's canvas, which covers the viewport from its top-left corner.
  std::string canvasSelector = "#canvas";
  // The data folder, kept in the browser's persistent storage.
  std::string dataFolder = "/data";
  bool bAudio = true;
};

// A phone's (or any) browser: the page's canvas drawn through WebGL 2, touches, mouse and keys
// from the page, sound through Web Audio, the data folder in the browser's storage. Frames run
// on the browser's animation frames, driven by the page's main loop.
class WebPlatform : public Platform {
 public:
  explicit WebPlatform(WebConfig config = {});
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  // False when the canvas has no WebGL 2; the reason is in the log.
  bool IsOpen() const { return renderer && renderer->IsReady(); }
  // The stored data has been read back; the game may start.
  bool IsStorageReady() const { return storage.IsReady(); }
  // Another tab of the page has taken the data over; this one must not step its game again.
  bool IsHandedOver() const { return storage.IsHandedOver(); }

  Device& GetDevice() override { return device; }
  bool PumpEvents(Input& input) override;
  double Now() override;
  float NextFrameDelta() override;
  void Present(World& world) override;
  AudioSink* GetAudioSink() override { return audio ? audio->Sink() : nullptr; }
  uint64_t FrameNumber() const { return frame; }

 private:
  WebConfig config;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
  std::unique_ptr<WebGlRenderBackend> renderer;
  std::unique_ptr<WebAudio> audio;
  WebDevice device;
  WebEvents events;
  WebStorage storage;
  uint64_t frame = 0;
  double lastFrameTime = -1;
};

}  // namespace engine
