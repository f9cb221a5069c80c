#include "engine/backend/web/browser/web_platform.h"

#include <emscripten.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/frame_renderer.h"

namespace engine {

namespace {
// A tab in the background gets no frames; coming back must not be one giant step of game time.
constexpr double kLongestStep = 0.1;
constexpr double kFirstStep = 1.0 / 60;
}  // namespace

WebPlatform::WebPlatform(WebConfig settings)
    : config(std::move(settings)),
      events(config.canvasSelector.c_str(), device),
      storage(config.dataFolder, [this] {
        // A stopped game neither plays nor keeps the screen awake.
        if (audio) audio->Close();
        device.SetScreenSleepAllowed(true);
      }) {
  device.Refresh(config.canvasSelector.c_str());
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  // The page behind never shows through, and nothing needs depth, stencil or smoothing.
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_FALSE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.premultipliedAlpha = EM_FALSE;
  context = emscripten_webgl_create_context(config.canvasSelector.c_str(), &attributes);
  if (context <= 0) {
    Log::Error("no WebGL 2 for the canvas ", config.canvasSelector, " (error ", context, ")");
    return;
  }
  emscripten_webgl_make_context_current(context);
  renderer = std::make_unique<WebGlRenderBackend>();
  Log::Message("canvas ", device.ScreenWidth(), "x", device.ScreenHeight(), " drawn by WebGL 2, ", device.Dpi(),
               " dpi");
  if (config.bAudio) audio = std::make_unique<WebAudio>();
}

WebPlatform::~WebPlatform() {
  audio.reset();
  renderer.reset();
  if (context > 0) emscripten_webgl_destroy_context(context);
}

double WebPlatform::Now() { return emscripten_get_now() / 1000.0; }

float WebPlatform::NextFrameDelta() {
  double now = Now();
  double step = lastFrameTime < 0 ? kFirstStep : now - lastFrameTime;
  lastFrameTime = now;
  return static_cast<float>(std::clamp(step, 0.0, kLongestStep));
}

bool WebPlatform::PumpEvents(Input& input) {
  if (!IsOpen()) return false;
  ++frame;
  if (device.Refresh(config.canvasSelector.c_str()))
    Log::Message("canvas resized to ", device.ScreenWidth(), "x", device.ScreenHeight());
  events.Translated().Deliver(input);
  return !device.QuitRequested();
}

void WebPlatform::Present(World& world) {
  if (IsOpen()) {
    RenderWorld(world, *renderer);
    renderer->EndFrame();
  }
  // A save made during this frame goes to the browser's storage now, before the next move.
  storage.FrameEnded();
}

}  // namespace engine
