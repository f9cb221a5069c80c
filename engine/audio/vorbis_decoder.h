#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/pcm.h"

struct stb_vorbis;

namespace engine {

// A whole Ogg Vorbis stream, mono or stereo. On failure returns nothing and says why in `error`.
std::optional<Pcm> DecodeVorbis(const std::string& bytes, std::string& error);

bool LooksLikeOgg(const std::string& bytes);

// An Ogg Vorbis stream decoded a little at a time, for music: opening reads only the headers and
// the last page (for the length). Gives the same samples as DecodeVorbis.
class VorbisStream : public FrameSource {
 public:
  // Null, with the reason in `error`, when the stream is damaged, not mono or stereo, or of no known
  // length.
  static std::unique_ptr<VorbisStream> Open(std::shared_ptr<const std::string> bytes, std::string& error);
  ~VorbisStream() override;
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  int Channels() const override { return channels; }
  int SampleRate() const override { return rate; }
  int64_t FrameCount() const override { return frameCount; }
  int Read(int16_t* out, int frames) override;
  void Rewind() override;

 private:
  VorbisStream() = default;

  std::shared_ptr<const std::string> encoded;  // the decoder reads from it
  ::stb_vorbis* decoder = nullptr;
  int channels = 0;
  int rate = 0;
  int64_t frameCount = 0;
};

}  // namespace engine
