#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Decoded 16-bit samples, interleaved by channel (mono or stereo).
struct Pcm {
  int sampleRate = 0;
  int channels = 0;
  std::vector<int16_t> samples;

  int64_t FrameCount() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
};

// False, with the reason in `error`, for a rate only a damaged header holds: resampling from it
// would make a clip of absurd length.
bool CheckSampleRate(int64_t rate, std::string& error);

// Converts to targetRate by linear interpolation between neighbouring frames; the same data
// when the rates already agree.
Pcm ResampleLinear(const Pcm& source, int targetRate);

}  // namespace engine
