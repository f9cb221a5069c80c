/*
 * Reads a RIFF WAVE held in memory into a Pcm by walking its chunks in order from just after the
 * 12-byte header. The fmt chunk has to come before the data chunk, because its fields decide
 * whether the samples can be read; unknown chunks are skipped by their size. The first data chunk
 * ends the walk, with either samples or a reason in `error`.
 */
#include "engine/audio/wav_decoder.h"

#include <algorithm>

namespace engine {

namespace {
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Builds a little-endian value whatever the host's byte order: bytes 34 12 give 0x1234. The
// uint8_t casts stop a negative char from spreading its sign bits. The caller makes sure that at +
// 1 is inside the string.
uint16_t ReadU16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
uint32_t ReadU32(const std::string& b, size_t at) { return ReadU16(b, at) | static_cast<uint32_t>(ReadU16(b, at + 2)) << 16; }

struct Format {
  uint16_t tag = 0, channels = 0, bitsPerSample = 0, blockAlign = 0;
  uint32_t sampleRate = 0;
};

// The extensible layout keeps the real format tag in the first two bytes of its sub-format.
bool ParseFormat(const std::string& b, size_t at, uint32_t size, Format& f) {
  // The caller has checked that `size` bytes are present, so these minimum sizes are what keep the
  // reads below in range.
  if (size < 16) return false;
  f.tag = ReadU16(b, at);
  f.channels = ReadU16(b, at + 2);
  f.sampleRate = ReadU32(b, at + 4);
  f.blockAlign = ReadU16(b, at + 12);
  f.bitsPerSample = ReadU16(b, at + 14);
  if (f.tag == kFormatExtensible) {
    if (size < 40) return false;
    f.tag = ReadU16(b, at + 24);
  }
  return true;
}
}  // namespace

bool LooksLikeWav(const std::string& bytes) {
  return bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0;
}

std::optional<Pcm> DecodeWav(const std::string& bytes, std::string& error) {
  if (!LooksLikeWav(bytes)) {
    error = "not a RIFF WAVE file";
    return std::nullopt;
  }
  Format format;
  bool bHaveFormat = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    std::string id = bytes.substr(at, 4);
    uint32_t size = ReadU32(bytes, at + 4);
    size_t body = at + 8;
    size_t available = bytes.size() - body;
    if (id == "fmt ") {
      if (size > available || !ParseFormat(bytes, body, size, format)) {
        error = "malformed fmt chunk";
        return std::nullopt;
      }
      bHaveFormat = true;
    } else if (id == "data") {
      if (!bHaveFormat) {
        error = "data chunk before the fmt chunk";
        return std::nullopt;
      }
      if (format.tag != kFormatPcm || format.bitsPerSample != 16) {
        error = "only 16-bit PCM is supported";
        return std::nullopt;
      }
      // blockAlign is the bytes in one frame, 2 for mono and 4 for stereo. Pinning it here also
      // keeps the modulo below from dividing by zero.
      if (format.channels < 1 || format.channels > 2 || format.blockAlign != format.channels * 2) {
        error = "only mono or stereo is supported";
        return std::nullopt;
      }
      if (!CheckSampleRate(format.sampleRate, error)) return std::nullopt;
      // Writers that stream leave the size unset or too large: keep the whole frames there are.
      size_t length = std::min<size_t>(size, available);
      // With 4-byte stereo frames, 1003 bytes are cut to 1000, which gives 500 samples.
      length -= length % format.blockAlign;
      Pcm pcm;
      pcm.sampleRate = static_cast<int>(format.sampleRate);
      pcm.channels = format.channels;
      pcm.samples.resize(length / 2);
      for (size_t i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = static_cast<int16_t>(ReadU16(bytes, body + i * 2));
      return pcm;
    }
    // Chunks are padded to an even length.
    at = body + static_cast<size_t>(size) + (size & 1);
  }
  error = bHaveFormat ? "no data chunk" : "no fmt chunk";
  return std::nullopt;
}

}  // namespace engine
