/*
 * Tests the mixer that sums playing voices into interleaved stereo output. The tests submit
 * commands addressed to a voice by number, then pull a few frames and compare exact sample values,
 * so each pull also moves the voices along. Clips are short ramps whose values show which position
 * was heard. Output is scaled by 32768 to read in sample units.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/mixer.h"

namespace {

using engine::AudioCommandKind;

std::shared_ptr<const engine::AudioClip> Clip(std::vector<int16_t> samples, int channels = 1) {
  return std::make_shared<const engine::AudioClip>("clip", engine::Pcm{44100, channels, std::move(samples)});
}

class MixerTest : public ::testing::Test {
 protected:
  void Send(AudioCommandKind kind, uint64_t voice, std::shared_ptr<const engine::AudioClip> clip,
            float volume = 1, bool bMute = false, bool bLoop = false) {
    mixer.Submit({kind, voice, std::move(clip), volume, bMute, bLoop, 0});
  }
  // Left channel of the next `frames` frames, in sample units.
  std::vector<float> Left(int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    mixer.Mix(out.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) left.push_back(out[2 * i] * 32768.0f);
    return left;
  }
  engine::Mixer mixer;
};

// The first frame is 1000 * 0.5 + 200 = 700 on the left and 500 - 200 = 300 on the right. Both
// clips last three frames, so the fourth is silent.
TEST_F(MixerTest, SumsVoicesWithTheirVolumesAndSpreadsMonoToBothSides) {
  auto a = Clip({1000, 1000, 1000});
  auto b = Clip({200, -200, 400, -400, 600, -600}, 2);
  Send(AudioCommandKind::Start, 1, a, 0.5f);
  Send(AudioCommandKind::Start, 2, b);
  std::vector<float> out(8);
  mixer.Mix(out.data(), 4);
  std::vector<float> scaled;
  for (float s : out) scaled.push_back(s * 32768.0f);
  EXPECT_EQ(scaled, (std::vector<float>{700, 300, 900, 100, 1100, -100, 0, 0}));
  EXPECT_EQ(mixer.ActiveVoiceCount(), 0u) << "finished voices leave";
}

// A muted voice moves on silently past 20, while a paused one stays at 30, which the resume plays
// at half volume as 15.
TEST_F(MixerTest, MuteAndPauseKeepTheirPlaceStopAndRestartDoNot) {
  auto ramp = Clip({10, 20, 30, 40, 50, 60});
  Send(AudioCommandKind::Start, 1, ramp);
  EXPECT_EQ(Left(1), (std::vector<float>{10}));
  Send(AudioCommandKind::Mute, 1, ramp, 1, true);
  EXPECT_EQ(Left(1), (std::vector<float>{0}));
  Send(AudioCommandKind::Mute, 1, ramp, 1, false);
  Send(AudioCommandKind::Pause, 1, ramp);
  EXPECT_EQ(Left(2), (std::vector<float>{0, 0}));
  Send(AudioCommandKind::Resume, 1, ramp, 0.5f);
  EXPECT_EQ(Left(1), (std::vector<float>{15}));
  Send(AudioCommandKind::Start, 1, ramp);
  EXPECT_EQ(Left(1), (std::vector<float>{10})) << "a restart begins at the top";
  Send(AudioCommandKind::End, 1, ramp);
  EXPECT_EQ(Left(1), (std::vector<float>{20})) << "a clip's end as seen by the game does not cut the tail";
  Send(AudioCommandKind::Stop, 1, ramp);
  EXPECT_EQ(Left(1), (std::vector<float>{0}));
  EXPECT_EQ(mixer.ActiveVoiceCount(), 0u);
}

TEST_F(MixerTest, LoopWrapsUntilTurnedOff) {
  auto clip = Clip({1, 2, 3});
  Send(AudioCommandKind::Start, 7, clip, 1, false, true);
  EXPECT_EQ(Left(7), (std::vector<float>{1, 2, 3, 1, 2, 3, 1}));
  // Seven frames end one sample into the third lap, so turning the loop off still plays 2 and 3
  // before the voice leaves.
  Send(AudioCommandKind::Loop, 7, clip, 1, false, false);
  EXPECT_EQ(Left(4), (std::vector<float>{2, 3, 0, 0}));
  EXPECT_EQ(mixer.ActiveVoiceCount(), 0u);
}

TEST_F(MixerTest, SixteenBitOutputClampsTheSum) {
  auto loud = Clip({30000, -30000});
  Send(AudioCommandKind::Start, 1, loud);
  Send(AudioCommandKind::Start, 2, loud);
  std::vector<int16_t> out(4);
  mixer.Mix(out.data(), 2);
  // The sums are 60000 and -60000. The lower limit is -32767, symmetric with the upper one, not
  // -32768.
  EXPECT_EQ(out, (std::vector<int16_t>{32767, 32767, -32767, -32767}));
}

}  // namespace
