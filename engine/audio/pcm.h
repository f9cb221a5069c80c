#pragma once

#include <cstdint>
#include <memory>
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

// Frames handed out in order, by a decoder or from memory.
class FrameSource {
 public:
  virtual ~FrameSource() = default;
  virtual int Channels() const = 0;
  virtual int SampleRate() const = 0;
  // As the source declares it; Read may run dry earlier.
  virtual int64_t FrameCount() const = 0;
  // Up to `frames` interleaved frames into out; fewer only at the end.
  virtual int Read(int16_t* out, int frames) = 0;
  virtual void Rewind() = 0;
};

// A source's frames at another rate, by linear interpolation between neighbouring frames, a piece
// at a time. Converting a whole clip and playing a stream both go through it, so they give the
// same samples. Holds at most a chunk of the source; allocates nothing after construction.
class RateConverter {
 public:
  RateConverter(std::unique_ptr<FrameSource> frames, int targetRate);

  int Channels() const { return channels; }
  int SampleRate() const { return rate; }
  // At the target rate.
  int64_t FrameCount() const { return frameCount; }
  // The next `frames` frames; frames past what the source actually holds are silent, and frames
  // past FrameCount must not be asked for.
  void Read(int16_t* out, int frames);
  void Rewind();

 private:
  // Makes the window hold source frames first .. last.
  void Hold(int64_t first, int64_t last);

  std::unique_ptr<FrameSource> source;
  int channels = 0;
  int rate = 0;
  int64_t sourceFrames = 0;
  int64_t frameCount = 0;
  bool bSameRate = true;
  double step = 1;  // source frames per target frame
  int64_t position = 0;
  std::vector<int16_t> window;  // interleaved source frames from windowStart on
  int64_t windowStart = 0;
};

// Converts to targetRate by linear interpolation between neighbouring frames; the same data
// when the rates already agree.
Pcm ResampleLinear(const Pcm& source, int targetRate);

}  // namespace engine
