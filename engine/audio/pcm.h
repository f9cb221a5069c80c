#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Decoded 16-bit samples, interleaved by channel (mono or stereo).
struct Pcm {
  int sampleRate = 0;
  int channels = 0;
  std::vector<int16_t> samples;

  int64_t FrameCount() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
};

// Converts to targetRate by linear interpolation between neighbouring frames; the same data
// when the rates already agree.
Pcm ResampleLinear(const Pcm& source, int targetRate);

}  // namespace engine
