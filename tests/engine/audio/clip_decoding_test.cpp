/*
 * Tests turning WAV and Ogg Vorbis bytes into 16-bit clips at a requested output rate, and caching
 * the results by path. WAV input is assembled byte by byte in memory, so one header field can be
 * made wrong at a time, while Ogg input comes from a fixture file whose rate field can be
 * overwritten. Rejected input must yield no clip and exactly one log line naming the reason. Log
 * lines are caught through the global log sink, which a small scoped object installs and removes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_cache.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "tests/support/headless_app.h"

namespace {

// Appends the low 16 bits with the low byte first, as RIFF files need whatever the host's byte
// order: 0x1234 becomes 0x34, 0x12. Higher bits are dropped.
void PutU16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
// Low half first keeps the whole value little-endian: 44100 is written as 44 AC 00 00.
void PutU32(std::string& out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

// Describes only the header; the sample data is written as 16-bit whatever the bits field says.
// Format 1 is integer PCM and 3 is floating point. Designated initializers must follow the order
// of these fields.
struct WavShape {
  uint16_t format = 1;
  uint16_t channels = 1;
  uint32_t rate = 44100;
  uint16_t bits = 16;
};

// A WAV with an extra chunk of odd length before the data, as editors like to write them.
std::string MakeWav(const std::vector<int16_t>& samples, WavShape shape = {}) {
  std::string fmt, body;
  PutU16(fmt, shape.format);
  PutU16(fmt, shape.channels);
  PutU32(fmt, shape.rate);
  PutU32(fmt, shape.rate * shape.channels * shape.bits / 8);
  PutU16(fmt, shape.channels * shape.bits / 8);
  PutU16(fmt, shape.bits);
  for (int16_t s : samples) PutU16(body, static_cast<uint16_t>(s));
  std::string out = "RIFF";
  // The RIFF size stays zero, so the tests that decode this file also show that the decoder does
  // not depend on it.
  PutU32(out, 0);
  out += "WAVEfmt ";
  PutU32(out, static_cast<uint32_t>(fmt.size()));
  out += fmt;
  out += "LIST";
  PutU32(out, 3);
  out += "abc";
  // Chunks start on even offsets, so the three-byte chunk needs a pad byte that its size does not
  // count. A reader that forgets it looks for the data chunk one byte early.
  out += '\0';
  out += "data";
  PutU32(out, static_cast<uint32_t>(body.size()));
  return out + body;
}

// An unreadable fixture gives an empty string, so the tests fail at their decode checks instead of
// dereferencing an empty optional.
std::string ToneOgg() {
  auto bytes = engine::ReadWholeFile(std::string(PIXELTALE_SOURCE_DIR) + "/tests/engine/audio/fixtures/tone.ogg");
  return bytes ? *bytes : std::string();
}

// The tone with another rate in its identification header (little-endian, 40 bytes in: the page
// header, one lacing byte, the packet type and "vorbis", the version, the channel count).
std::string ToneOggAtRate(uint32_t rate) {
  std::string bytes = ToneOgg();
  // The rate takes up bytes 40 to 43, so anything shorter than 44 bytes is returned unchanged.
  if (bytes.size() < 44) return bytes;
  for (int k = 0; k < 4; ++k) bytes[40 + k] = static_cast<char>((rate >> (8 * k)) & 0xFF);
  return bytes;
}

// Holds the global sink for as long as it lives. The sink points back at this object, so the
// destructor must remove it, and only one capture can be active at a time.
class LogCapture {
 public:
  LogCapture() {
    engine::Log::SetSink([this](engine::LogLevel, const std::string& text) { lines.push_back(text); });
  }
  ~LogCapture() { engine::Log::SetSink({}); }
  std::vector<std::string> lines;
};

TEST(ClipDecoding, WavStereoKeepsSamplesAtTheOutputRate) {
  auto clip = engine::AudioClip::Decode("pair", MakeWav({100, -100, 200, -200, 300, -300}, {.channels = 2}), 44100);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "pair");
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->FrameCount(), 3);
  EXPECT_EQ(std::vector<int16_t>(clip->Samples(), clip->Samples() + 6),
            (std::vector<int16_t>{100, -100, 200, -200, 300, -300}));
}

// Doubling the rate turns four frames into eight, with each odd one halfway between its
// neighbours. The last has no right neighbour and repeats 3000. The duration stays 8 / 44100 = 4 /
// 22050 s.
TEST(ClipDecoding, WavAtAnotherRateIsInterpolatedLinearly) {
  auto clip = engine::AudioClip::Decode("ramp", MakeWav({0, 1000, 2000, 3000}, {.rate = 22050}), 44100);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->SampleRate(), 44100);
  EXPECT_EQ(std::vector<int16_t>(clip->Samples(), clip->Samples() + clip->FrameCount()),
            (std::vector<int16_t>{0, 500, 1000, 1500, 2000, 2500, 3000, 3000}));
  EXPECT_NEAR(clip->Duration(), 4.0 / 22050, 1e-9);
}

TEST(ClipDecoding, DamagedOrUnsupportedInputIsRejectedWithAReason) {
  // The fmt contents fill bytes 20 to 35. Cutting at 30 therefore leaves ten of their 16 bytes,
  // and cutting at 36 keeps them whole but drops every later chunk.
  std::string whole = MakeWav({1, 2, 3, 4});
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"not audio", "hello, world", "neither WAV nor Ogg"},
      {"8-bit", MakeWav({1, 2}, {.bits = 8}), "16-bit"},
      {"float samples", MakeWav({1, 2}, {.format = 3}), "16-bit"},
      {"three channels", MakeWav({1, 2, 3}, {.channels = 3}), "mono or stereo"},
      {"zero rate", MakeWav({1, 2}, {.rate = 0}), "sample rate"},
      {"cut inside fmt", whole.substr(0, 30), "fmt"},
      {"no data chunk", whole.substr(0, 36), "no data"},
      {"broken Ogg", "OggS" + std::string(100, 'x'), "Vorbis"},
      {"Ogg at 500 Hz", ToneOggAtRate(500), "sample rate"},
      {"Ogg rate past the int range", ToneOggAtRate(3000000000u), "sample rate"},
  };
  for (const auto& c : cases) {
    // A fresh capture for each case, so that the count of one line below covers this case alone.
    LogCapture log;
    EXPECT_FALSE(engine::AudioClip::Decode("bad", c.bytes, 44100)) << c.what;
    ASSERT_EQ(log.lines.size(), 1u) << c.what;
    EXPECT_NE(log.lines[0].find(c.reason), std::string::npos) << c.what << ": " << log.lines[0];
  }
}

TEST(ClipDecoding, TruncatedWavDataKeepsTheWholeFramesThereAre) {
  std::string bytes = MakeWav({10, 20, 30, 40}, {.channels = 2});
  // Seven of the eight announced bytes remain. A stereo frame takes four, so only the first is
  // whole.
  bytes.pop_back();  // half of the last sample
  auto clip = engine::AudioClip::Decode("cut", bytes, 44100);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->FrameCount(), 1);
}

TEST(ClipDecoding, OggVorbisToneDecodesAndIsResampled) {
  auto clip = engine::AudioClip::Decode("tone", ToneOgg(), 44100);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_EQ(clip->SampleRate(), 44100);
  EXPECT_NEAR(clip->Duration(), 0.25, 0.01);
  // A 440 Hz sine at half scale: its peak is near 16384 and it crosses zero about 880 times a second.
  int peak = 0, crossings = 0;
  // Starts at 1 because each sample is compared with the one before it to find a change of sign.
  for (int64_t i = 1; i < clip->FrameCount(); ++i) {
    peak = std::max(peak, std::abs(static_cast<int>(clip->Samples()[i])));
    if ((clip->Samples()[i - 1] < 0) != (clip->Samples()[i] < 0)) ++crossings;
  }
  EXPECT_NEAR(peak, 16384, 1500);
  EXPECT_NEAR(crossings, 220, 6);
}

TEST(ClipCache, LoadsEachPathOnceAndRemembersFailures) {
  testing_support::TempDir dir;
  ASSERT_TRUE(engine::EnsureDirectory(dir.Path() + "/sfx"));
  ASSERT_TRUE(engine::WriteFileAtomically(dir.Path() + "/sfx/Beep.wav", MakeWav({5, 6, 7})));
  engine::Resources resources(dir.Path());
  engine::AudioClipCache cache(resources);

  auto first = cache.Load("sfx/Beep.wav", 44100);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Name(), "Beep");
  EXPECT_EQ(cache.Load("sfx/Beep.wav", 44100), first);
  EXPECT_NE(cache.Load("sfx/Beep.wav", 48000), first) << "a new output rate needs a new decode";

  LogCapture log;
  EXPECT_FALSE(cache.Load("sfx/Missing.wav", 44100));
  // The remembered failure answers this second request, so it adds no line to the log.
  EXPECT_FALSE(cache.Load("sfx/Missing.wav", 44100));
  EXPECT_FALSE(cache.Load("../outside.wav", 44100));
  EXPECT_EQ(log.lines.size(), 3u) << "one line for the missing clip, two for the path leaving the folder";
}

}  // namespace
