#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_clip_cache.h"
#include "engine/audio/audio_sink.h"

namespace engine {

class Resources;

// The engine's side of sound: where players send their changes, and the clips they play.
class AudioSystem {
 public:
  explicit AudioSystem(const Resources& resources) : clips(resources) {}

  // The platform's device. Without one, players keep their state and timing but nothing sounds.
  void SetSink(AudioSink* device) { sink = device; }
  int SampleRate() const;

  std::shared_ptr<const AudioClip> LoadClip(const std::string& path) { return clips.Load(path, SampleRate()); }
  // Music, decoded as it plays rather than all at once.
  std::shared_ptr<const AudioClip> LoadMusic(const std::string& path) { return clips.LoadStreamed(path, SampleRate()); }

  void Submit(const AudioCommand& command) {
    if (sink) sink->Submit(command);
  }
  uint64_t NewVoiceId() { return ++lastVoiceId; }

 private:
  AudioSink* sink = nullptr;
  AudioClipCache clips;
  uint64_t lastVoiceId = 0;
};

}  // namespace engine
