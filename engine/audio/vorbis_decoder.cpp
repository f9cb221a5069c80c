#include "engine/audio/vorbis_decoder.h"

#include <cstdlib>
#include <limits>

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

std::optional<Pcm> DecodeVorbis(const std::string& bytes, std::string& error) {
  if (!LooksLikeOgg(bytes)) {
    error = "not an Ogg stream";
    return std::nullopt;
  }
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    error = "stream too large";
    return std::nullopt;
  }
  int channels = 0, rate = 0;
  short* decoded = nullptr;
  int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()), &channels, &rate, &decoded);
  if (frames < 0 || !decoded) {
    std::free(decoded);
    error = "the Vorbis decoder rejected the stream";
    return std::nullopt;
  }
  if (channels < 1 || channels > 2) {
    std::free(decoded);
    error = "only mono or stereo is supported, not " + std::to_string(channels) + " channels";
    return std::nullopt;
  }
  if (!CheckSampleRate(rate, error)) {
    std::free(decoded);
    return std::nullopt;
  }
  Pcm pcm;
  pcm.sampleRate = rate;
  pcm.channels = channels;
  pcm.samples.assign(decoded, decoded + static_cast<size_t>(frames) * channels);
  std::free(decoded);
  return pcm;
}

}  // namespace engine
