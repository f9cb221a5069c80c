#pragma once

#include <memory>
#include <string>

#include "engine/audio/pcm.h"

namespace engine {

// A sound decoded to 16-bit samples at the output rate, so mixing is a plain sum.
class AudioClip {
 public:
  AudioClip(std::string clipName, Pcm samples) : name(std::move(clipName)), pcm(std::move(samples)) {}

  // WAV or Ogg Vorbis, told apart by their first bytes, resampled to outputRate. Null with a log
  // line when the bytes are neither or are damaged.
  static std::shared_ptr<const AudioClip> Decode(std::string name, const std::string& bytes, int outputRate);

  const std::string& Name() const { return name; }
  int SampleRate() const { return pcm.sampleRate; }
  int Channels() const { return pcm.channels; }
  int64_t FrameCount() const { return pcm.FrameCount(); }
  double Duration() const { return pcm.sampleRate > 0 ? static_cast<double>(FrameCount()) / pcm.sampleRate : 0; }
  const int16_t* Samples() const { return pcm.samples.data(); }

 private:
  std::string name;
  Pcm pcm;
};

}  // namespace engine
