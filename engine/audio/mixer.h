#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_sink.h"

namespace engine {

// Sums the playing voices into interleaved stereo frames; a streamed clip is decoded as its voice
// plays, a device buffer at a time. Commands arrive on the main thread and
// wait in a short mutex-guarded queue; the audio thread takes them all at the start of each Mix,
// so it holds the lock only for a swap and never while mixing.
class Mixer : public AudioSink {
 public:
  static constexpr int kDefaultSampleRate = 44100;

  explicit Mixer(int sampleRate = kDefaultSampleRate);

  int SampleRate() const override { return rate; }
  void Submit(const AudioCommand& command) override;

  // Audio thread: overwrites `frames` stereo frames (L R L R ...). Float output is not clamped.
  void Mix(float* out, int frames);
  void Mix(int16_t* out, int frames);

  // Audio thread, or any thread while no device pulls.
  size_t ActiveVoiceCount() const { return voices.size(); }

 private:
  struct Voice {
    uint64_t id = 0;
    std::shared_ptr<const AudioClip> clip;
    int64_t position = 0;  // frames into the clip
    float volume = 1;
    bool bMute = false;
    bool bLoop = false;
    bool bPaused = false;
    std::unique_ptr<RateConverter> stream;  // a streamed clip's own decoder
  };

  void Apply(const AudioCommand& command);
  Voice* FindVoice(uint64_t id);
  void MixVoice(Voice& voice, float* out, int frames);

  int rate;
  std::mutex queueMutex;
  std::vector<AudioCommand> queued;  // guarded by queueMutex
  std::vector<AudioCommand> taken;   // audio thread only
  std::vector<Voice> voices;         // audio thread only
  std::vector<float> scratch;        // audio thread only
  std::vector<int16_t> streamed;     // audio thread only: frames just decoded
};

}  // namespace engine
