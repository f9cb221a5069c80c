/*
 * Turns Ogg Vorbis bytes into 16-bit samples through stb_vorbis, either all at once into a Pcm or
 * a piece at a time through a stream object. Both ways apply the same checks, to the bytes first
 * and to the channel count and sample rate once the decoder has reported them, and explain a
 * refusal in `error`. A stream comes only from Open, which hands it out with a live decoder, so
 * Read and Rewind use that decoder without testing it.
 */
#include "engine/audio/vorbis_decoder.h"

#include <cstdlib>
#include <limits>
#include <utility>

// The decoder's single compiled copy lives here; it is third-party C, so its warnings stay off.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_VORBIS_NO_PUSHDATA_API
#include "stb_vorbis.h"
#pragma GCC diagnostic pop

namespace engine {

bool LooksLikeOgg(const std::string& bytes) { return bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0; }

namespace {

// What both ways of decoding ask of the bytes before handing them to the decoder.
bool CheckStreamBytes(const std::string& bytes, std::string& error) {
  if (!LooksLikeOgg(bytes)) {
    error = "not an Ogg stream";
    return false;
  }
  // stb_vorbis takes the length as an int, so a larger size would not survive the casts made by
  // the callers.
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    error = "stream too large";
    return false;
  }
  return true;
}

bool CheckChannels(int channels, std::string& error) {
  if (channels >= 1 && channels <= 2) return true;
  error = "only mono or stereo is supported, not " + std::to_string(channels) + " channels";
  return false;
}

}  // namespace

std::optional<Pcm> DecodeVorbis(const std::string& bytes, std::string& error) {
  if (!CheckStreamBytes(bytes, error)) return std::nullopt;
  int channels = 0, rate = 0;
  short* decoded = nullptr;
  int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()), &channels, &rate, &decoded);
  if (frames < 0 || !decoded) {
    // free accepts null, so one path serves both a negative count and a missing buffer.
    std::free(decoded);
    error = "the Vorbis decoder rejected the stream";
    return std::nullopt;
  }
  if (!CheckChannels(channels, error) || !CheckSampleRate(rate, error)) {
    std::free(decoded);
    return std::nullopt;
  }
  Pcm pcm;
  pcm.sampleRate = rate;
  pcm.channels = channels;
  // `frames` counts samples per channel, so the interleaved buffer holds frames * channels values:
  // 1000 stereo frames are 2000 shorts. Widening to size_t first keeps the product from
  // overflowing an int.
  pcm.samples.assign(decoded, decoded + static_cast<size_t>(frames) * channels);
  std::free(decoded);
  return pcm;
}

std::unique_ptr<VorbisStream> VorbisStream::Open(std::shared_ptr<const std::string> bytes, std::string& error) {
  if (!bytes || !CheckStreamBytes(*bytes, error)) {
    if (!bytes) error = "no stream";
    return nullptr;
  }
  std::unique_ptr<VorbisStream> stream(new VorbisStream());
  // stb_vorbis reads from this memory instead of copying it, so the stream takes its share of the
  // string before opening and keeps it as long as the decoder lives.
  stream->encoded = std::move(bytes);
  int failure = 0;
  stream->decoder = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(stream->encoded->data()),
                                           static_cast<int>(stream->encoded->size()), &failure, nullptr);
  if (!stream->decoder) {
    error = "the Vorbis decoder rejected the stream";
    return nullptr;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(stream->decoder);
  // Returning null from here on destroys `stream`, whose destructor closes the decoder.
  if (!CheckChannels(info.channels, error) || !CheckSampleRate(info.sample_rate, error)) return nullptr;
  const unsigned int length = stb_vorbis_stream_length_in_samples(stream->decoder);
  // Without a last page to read the length from, a stream can only be measured by decoding it.
  if (length == 0) {
    error = "the stream's length is unknown";
    return nullptr;
  }
  stream->channels = info.channels;
  stream->rate = static_cast<int>(info.sample_rate);
  stream->frameCount = length;
  return stream;
}

VorbisStream::~VorbisStream() {
  if (decoder) stb_vorbis_close(decoder);
}

int VorbisStream::Read(int16_t* out, int frames) {
  // The last argument is the buffer's size in shorts, while the result is in frames: asking for
  // 512 stereo frames passes 1024, and 0 comes back at the end. `out` needs room for frames *
  // channels values.
  return stb_vorbis_get_samples_short_interleaved(decoder, channels, out, frames * channels);
}

void VorbisStream::Rewind() { stb_vorbis_seek_start(decoder); }

}  // namespace engine
