#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace {

using engine::AudioClip;
using engine::AudioCommandKind;

// A quarter second of a 440 Hz tone, mono at 22050 Hz.
std::string ToneOgg() {
  auto bytes = engine::ReadWholeFile(std::string(PIXELTALE_SOURCE_DIR) + "/tests/engine/audio/fixtures/tone.ogg");
  return bytes ? *bytes : std::string();
}

// What a looping voice of the clip sounds like over `frames` frames, pulled `piece` frames at a time.
std::vector<float> LoopedMix(const std::shared_ptr<const AudioClip>& clip, int rate, int frames, int piece) {
  engine::Mixer mixer(rate);
  mixer.Submit({AudioCommandKind::Start, 1, clip, 0.5f, false, true, 0});
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  for (int done = 0; done < frames; done += piece) mixer.Mix(out.data() + 2 * done, std::min(piece, frames - done));
  return out;
}

// At the tone's own rate and resampled up, in device pieces that cut across the decoder's chunks
// and the loop's seam: every sample as the whole decode has it, lap after lap.
TEST(StreamedClip, PlaysTheWholeDecodesSamplesAndLoopsWithoutAGap) {
  const std::string bytes = ToneOgg();
  for (int rate : {22050, 44100, 48000}) {
    auto whole = AudioClip::Decode("tone", bytes, rate);
    auto streamed = AudioClip::Stream("tone", bytes, rate);
    ASSERT_TRUE(whole && streamed) << rate;
    ASSERT_TRUE(streamed->IsStreamed());
    EXPECT_EQ(streamed->FrameCount(), whole->FrameCount()) << rate;
    EXPECT_EQ(streamed->Channels(), 1);
    EXPECT_EQ(streamed->SampleRate(), rate);

    const int frames = static_cast<int>(whole->FrameCount() * 5 / 2);
    const std::vector<float> heard = LoopedMix(streamed, rate, frames, 997);
    const std::vector<float> expected = LoopedMix(whole, rate, frames, 5000);
    ASSERT_EQ(heard.size(), expected.size());
    for (size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], expected[i]) << rate << " Hz, sample " << i;
    EXPECT_EQ(expected[2 * whole->FrameCount()], expected[0]) << "the second lap starts at the top";
  }
}

TEST(StreamedClip, DamagedMusicIsRejectedWithAReason) {
  std::vector<std::string> lines;
  engine::Log::SetSink([&lines](engine::LogLevel, const std::string& text) { lines.push_back(text); });
  EXPECT_FALSE(AudioClip::Stream("bad", "OggS" + std::string(100, 'x'), 44100));
  engine::Log::SetSink({});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Vorbis"), std::string::npos) << lines[0];
}

}  // namespace
