/*
 * Converts 16-bit frames between sample rates by linear interpolation. RateConverter pulls chunks
 * from a FrameSource into a sliding window through Hold, and Read blends the two source frames
 * around each target position; equal rates skip the window. ResampleLinear runs a whole Pcm
 * through the same converter. Positions only move forward until Rewind resets source, position and
 * window together.
 */
#include "engine/audio/pcm.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Source frames decoded at a time while converting.
constexpr int kChunkFrames = 1024;

// A Pcm's frames, for the converter.
class PcmFrames : public FrameSource {
 public:
  // Keeps a reference, so the Pcm has to outlive this object; ResampleLinear's converter ends
  // before its argument does.
  explicit PcmFrames(const Pcm& samples) : pcm(samples) {}
  int Channels() const override { return pcm.channels; }
  int SampleRate() const override { return pcm.sampleRate; }
  int64_t FrameCount() const override { return pcm.FrameCount(); }
  int Read(int16_t* out, int frames) override {
    // Past the last frame this comes to 0, which tells the converter the source has run dry.
    const int count = static_cast<int>(std::min<int64_t>(frames, pcm.FrameCount() - next));
    std::copy_n(pcm.samples.data() + next * pcm.channels, static_cast<size_t>(count) * pcm.channels, out);
    next += count;
    return count;
  }
  void Rewind() override { next = 0; }

 private:
  const Pcm& pcm;
  int64_t next = 0;
};

}  // namespace

bool CheckSampleRate(int64_t rate, std::string& error) {
  if (rate >= 1000 && rate <= 384000) return true;
  error = "implausible sample rate " + std::to_string(rate);
  return false;
}

// The source member is declared first and so is filled before channels and sourceFrames read it;
// the frames parameter is empty by then.
RateConverter::RateConverter(std::unique_ptr<FrameSource> frames, int targetRate)
    : source(std::move(frames)), channels(source->Channels()), rate(targetRate), sourceFrames(source->FrameCount()) {
  const int sourceRate = source->SampleRate();
  // Empty sources and rates of zero or less also take the pass-through path, which keeps them out
  // of the divisions below.
  const bool bSame = sourceRate == targetRate || sourceFrames == 0 || sourceRate <= 0 || targetRate <= 0;
  if (bSame) {
    if (targetRate <= 0) rate = sourceRate;
    frameCount = sourceFrames;
  } else {
    bSameRate = false;
    // Rounds down but keeps at least one frame: 1000 frames from 48000 to 44100 Hz give 918, with
    // a step of about 1.088.
    frameCount = std::max<int64_t>(1, sourceFrames * targetRate / sourceRate);
    step = static_cast<double>(sourceRate) / targetRate;
  }
  // Two frames carried over besides the chunk: the pair the next frame sits between.
  window.reserve(static_cast<size_t>(kChunkFrames + 2) * channels);
}

void RateConverter::Rewind() {
  source->Rewind();
  position = 0;
  // Frames left in the window would be taken for the clip's opening once windowStart is 0.
  window.clear();
  windowStart = 0;
}

// The window's end is the index of the next source frame to read. With frames 0 to 1023 held and
// 1023 to 1024 wanted, 1023 frames are dropped, one is carried over and a new chunk follows it.
// The loop repeats because a source may return less than a chunk, or a large step may pass over
// the whole window.
void RateConverter::Hold(int64_t first, int64_t last) {
  while (windowStart + static_cast<int64_t>(window.size()) / channels <= last) {
    // Frames before `first` are never wanted again: positions only move on.
    const int64_t stale = std::min<int64_t>(first - windowStart, static_cast<int64_t>(window.size()) / channels);
    window.erase(window.begin(), window.begin() + stale * channels);
    windowStart += stale;
    const size_t held = window.size();
    window.resize(held + static_cast<size_t>(kChunkFrames) * channels);
    const int got = source->Read(window.data() + held, kChunkFrames);
    // A source that runs dry before its declared end is silent from there.
    const int kept = got > 0 ? got : kChunkFrames;
    if (got <= 0) std::fill(window.begin() + static_cast<std::ptrdiff_t>(held), window.end(), int16_t{0});
    // Cuts the window to the frames received, since its size decides where the next read belongs.
    window.resize(held + static_cast<size_t>(kept) * channels);
  }
}

void RateConverter::Read(int16_t* out, int frames) {
  if (bSameRate) {
    // A negative result counts as no frames, and the rest of the request is filled with silence.
    const int got = std::max(0, source->Read(out, frames));
    std::fill(out + static_cast<size_t>(got) * channels, out + static_cast<size_t>(frames) * channels, int16_t{0});
    position += frames;
    return;
  }
  for (int i = 0; i < frames; ++i, ++position) {
    // At a step of 1.088, position 10 falls at 10.88: frames 10 and 11 are blended with t = 0.88,
    // so values 100 and 200 give 188.
    const double at = static_cast<double>(position) * step;
    const int64_t i0 = std::min<int64_t>(static_cast<int64_t>(at), sourceFrames - 1);
    // On the last source frame both indexes meet, so that frame is repeated instead of reading
    // past the end.
    const int64_t i1 = std::min<int64_t>(i0 + 1, sourceFrames - 1);
    const double t = at - static_cast<double>(i0);
    Hold(i0, i1);
    // Taken after Hold, which may move or shift the window's contents.
    const int16_t* a = window.data() + (i0 - windowStart) * channels;
    const int16_t* b = window.data() + (i1 - windowStart) * channels;
    for (int c = 0; c < channels; ++c)
      out[static_cast<size_t>(i) * channels + c] = static_cast<int16_t>(std::lround(a[c] + (b[c] - a[c]) * t));
  }
}

Pcm ResampleLinear(const Pcm& source, int targetRate) {
  RateConverter converter(std::make_unique<PcmFrames>(source), targetRate);
  Pcm out;
  out.sampleRate = converter.SampleRate();
  out.channels = source.channels;
  out.samples.resize(static_cast<size_t>(converter.FrameCount() * source.channels));
  // Read takes an int count, so a long clip is converted in pieces of 1048576 frames.
  constexpr int64_t kPiece = 1 << 20;
  for (int64_t done = 0; done < converter.FrameCount() && out.channels > 0; done += kPiece)
    converter.Read(out.samples.data() + done * out.channels,
                   static_cast<int>(std::min(kPiece, converter.FrameCount() - done)));
  return out;
}

}  // namespace engine
