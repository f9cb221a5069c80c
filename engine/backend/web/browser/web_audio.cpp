#include "engine/backend/web/browser/web_audio.h"

#include <emscripten.h>

#include "engine/core/log.h"

namespace engine {

namespace {
// About 43 ms at 48 kHz. The callback runs on the page's only thread, between frames, so it needs
// room for a slow frame; shorter buffers crackle on phones.
constexpr int kBufferFrames = 2048;

// Starts a suspended output pulling from `owner`; its sample rate, or 0 without Web Audio.
EM_JS(int, OpenAudioOutput, (void* owner, int bufferFrames), {
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  try {
    var context = new Context();
    var node = context.createScriptProcessor(bufferFrames, 0, 2);
    node.onaudioprocess = function(event) {
      var out = event.outputBuffer;
      var left = out.getChannelData(0), right = out.getChannelData(1);
      var at = Module._pixeltale_web_audio_fill(owner, out.length) >> 2;
      for (var i = 0; i < out.length; ++i) {
        left[i] = HEAPF32[at + 2 * i];
        right[i] = HEAPF32[at + 2 * i + 1];
      }
    };
    node.connect(context.destination);
    var unlock = function() {
      if (context.state !== "suspended") return;
      context.resume();
    };
    ["touchend", "pointerup", "mousedown", "keydown"].forEach(function(name) {
      document.addEventListener(name, unlock, true);
    });
    // A game left for another tab or app falls silent, as its frames stop, and plays on when it is
    // back. A context the player never unlocked stays as it was: the browser would refuse it anyway.
    var wasRunning = false;
    document.addEventListener("visibilitychange", function() {
      if (document.visibilityState === "hidden") {
        wasRunning = context.state === "running";
        if (wasRunning) context.suspend().catch(function() {});
      } else if (wasRunning) {
        context.resume().catch(function() {});
      }
    });
    Module.pixeltaleAudio = {context: context, node: node};
    return context.sampleRate | 0;
  } catch (error) {
    console.warn("no sound:", error);
    return 0;
  }
});

EM_JS(void, CloseAudioOutput, (), {
  var audio = Module.pixeltaleAudio;
  if (!audio) return;
  audio.node.disconnect();
  audio.context.close();
  Module.pixeltaleAudio = null;
});
}  // namespace

WebAudio::WebAudio() {
  int rate = OpenAudioOutput(this, kBufferFrames);
  if (rate <= 0) {
    Log::Warning("no sound: the browser has no Web Audio output");
    return;
  }
  mixer = std::make_unique<Mixer>(rate);
  Log::Message("sound through Web Audio at ", rate, " Hz");
}

WebAudio::~WebAudio() { Close(); }

void WebAudio::Close() {
  if (mixer) CloseAudioOutput();
}

const float* WebAudio::Fill(int frames) {
  buffer.resize(static_cast<size_t>(frames) * 2);
  if (mixer)
    mixer->Mix(buffer.data(), frames);
  else
    std::fill(buffer.begin(), buffer.end(), 0.0f);
  return buffer.data();
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE const float* pixeltale_web_audio_fill(engine::WebAudio* owner, int frames) {
  return owner->Fill(frames);
}
