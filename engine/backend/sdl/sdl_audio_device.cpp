#include "engine/backend/sdl/sdl_audio_device.h"

#include "engine/core/log.h"

namespace engine {

namespace {
// About 23 ms at 44.1 kHz: short enough that a tap's click follows the finger.
constexpr Uint16 kBufferFrames = 1024;
}  // namespace

SdlAudioDevice::SdlAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("no sound: SDL audio did not start: ", SDL_GetError());
    return;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = mixer.SampleRate();
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = kBufferFrames;
  wanted.callback = &SdlAudioDevice::Pull;
  wanted.userdata = this;
  // No changes allowed: SDL converts to whatever the hardware wants, the mixer keeps its format.
  device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    Log::Warning("no sound: no audio device could be opened: ", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Log::Message("sound on ", SDL_GetCurrentAudioDriver(), " at ", mixer.SampleRate(), " Hz");
  SDL_PauseAudioDevice(device, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
  if (device == 0) return;
  // Waits for a running callback, so the mixer is not touched after this.
  SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Pull(void* self, Uint8* stream, int length) {
  auto* owner = static_cast<SdlAudioDevice*>(self);
  owner->mixer.Mix(reinterpret_cast<int16_t*>(stream), length / static_cast<int>(2 * sizeof(int16_t)));
}

}  // namespace engine
