#pragma once

#include <vector>

#include "engine/audio/mixer.h"

namespace engine {

// The browser's audio output, pulling from the engine's mixer on the page's thread. Browsers
// start audio suspended until the player touches the page, so the page resumes it on the first
// touch, click or key. Without Web Audio the game runs silently.
class WebAudio {
 public:
  WebAudio();
  ~WebAudio();
  WebAudio(const WebAudio&) = delete;
  WebAudio& operator=(const WebAudio&) = delete;

  // Null without an output, so nothing queues up for a mixer nobody drains.
  AudioSink* Sink() { return mixer ? mixer.get() : nullptr; }

  // Called by the page's audio callback: mixes `frames` stereo frames and returns them
  // interleaved (L R L R ...).
  const float* Fill(int frames);
  // Silences the output for good, for a page whose game has stopped; the mixer stays.
  void Close();

 private:
  std::unique_ptr<Mixer> mixer;
  std::vector<float> buffer;
};

}  // namespace engine
