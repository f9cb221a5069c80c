#pragma once

#include <memory>
#include <string>

#include "engine/audio/pcm.h"

namespace engine {

// A sound at the output rate, as 16-bit samples, so mixing is a plain sum. Sound effects are
// decoded whole; music is streamed: each voice playing it decodes its own way through the
// encoded bytes, a little ahead of what is heard.
class AudioClip {
 public:
  AudioClip(std::string clipName, Pcm samples);

  // WAV or Ogg Vorbis, told apart by their first bytes, resampled to outputRate. Null with a log
  // line when the bytes are neither or are damaged.
  static std::shared_ptr<const AudioClip> Decode(std::string name, const std::string& bytes, int outputRate);
  // Ogg Vorbis kept encoded, only its headers read; anything else is decoded whole, as by Decode.
  static std::shared_ptr<const AudioClip> Stream(std::string name, std::string bytes, int outputRate);

  const std::string& Name() const { return name; }
  int SampleRate() const { return rate; }
  int Channels() const { return channels; }
  int64_t FrameCount() const { return frameCount; }
  double Duration() const { return rate > 0 ? static_cast<double>(frameCount) / rate : 0; }
  bool IsStreamed() const { return encoded != nullptr; }
  // A decoded clip's samples; empty for a streamed one.
  const int16_t* Samples() const { return pcm.samples.data(); }
  // A streamed clip's frames from the first one on, at the output rate; null for a decoded clip,
  // or when the decoder cannot start.
  std::unique_ptr<RateConverter> OpenStream() const;

 private:
  AudioClip(std::string clipName, std::shared_ptr<const std::string> bytes, const RateConverter& shape);

  std::string name;
  Pcm pcm;
  std::shared_ptr<const std::string> encoded;
  int rate = 0;
  int channels = 0;
  int64_t frameCount = 0;
};

}  // namespace engine
