#include "engine/audio/pcm.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool CheckSampleRate(int64_t rate, std::string& error) {
  if (rate >= 1000 && rate <= 384000) return true;
  error = "implausible sample rate " + std::to_string(rate);
  return false;
}

Pcm ResampleLinear(const Pcm& source, int targetRate) {
  int64_t frames = source.FrameCount();
  if (source.sampleRate == targetRate || frames == 0 || source.sampleRate <= 0 || targetRate <= 0) {
    Pcm same = source;
    if (targetRate > 0) same.sampleRate = targetRate;
    return same;
  }
  int64_t outFrames = std::max<int64_t>(1, frames * targetRate / source.sampleRate);
  Pcm out;
  out.sampleRate = targetRate;
  out.channels = source.channels;
  out.samples.resize(static_cast<size_t>(outFrames * source.channels));
  double step = static_cast<double>(source.sampleRate) / targetRate;
  for (int64_t i = 0; i < outFrames; ++i) {
    double at = static_cast<double>(i) * step;
    int64_t i0 = std::min<int64_t>(static_cast<int64_t>(at), frames - 1);
    int64_t i1 = std::min<int64_t>(i0 + 1, frames - 1);
    double t = at - static_cast<double>(i0);
    for (int c = 0; c < source.channels; ++c) {
      double a = source.samples[i0 * source.channels + c];
      double b = source.samples[i1 * source.channels + c];
      out.samples[i * source.channels + c] = static_cast<int16_t>(std::lround(a + (b - a) * t));
    }
  }
  return out;
}

}  // namespace engine
