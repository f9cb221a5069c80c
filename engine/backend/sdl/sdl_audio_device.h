#pragma once

#include <SDL.h>

#include "engine/audio/mixer.h"

namespace engine {

// SDL's default output device, pulling from the engine's mixer on SDL's audio thread. When no
// device can be opened (no sound server, a headless machine) the game runs silently.
class SdlAudioDevice {
 public:
  SdlAudioDevice();
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Null while there is no device, so nothing queues up for a mixer nobody drains.
  AudioSink* Sink() { return device ? &mixer : nullptr; }

 private:
  static void Pull(void* self, Uint8* stream, int length);

  Mixer mixer;
  SDL_AudioDeviceID device = 0;
};

}  // namespace engine
