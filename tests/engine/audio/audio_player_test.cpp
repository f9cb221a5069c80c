/*
 * Tests how an audio player turns calls such as play, pause and stop into events for the audio
 * device, timed by the game's frames. The fixture puts one player on a node, gives it a six-frame
 * clip and steps the headless app to chosen frame numbers. The device records what reaches it, and
 * the tests compare that record as lines of frame, event and clip name. A call made between frames
 * is recorded under the number of the last finished frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "tests/support/headless_app.h"

namespace {

using Lines = std::vector<std::string>;

// 0.1 s at 44.1 kHz: six frames of a 60 fps game.
std::shared_ptr<const engine::AudioClip> Beep() {
  return std::make_shared<const engine::AudioClip>("Beep", engine::Pcm{44100, 1, std::vector<int16_t>(4410, 100)});
}

class AudioPlayerTest : public ::testing::Test {
 protected:
  // The player reference is bound to a component inside the app's world, so the app must stay
  // declared before it.
  AudioPlayerTest() : player(app.World().CreateNode("speaker").AddComponent<engine::AudioPlayer>()) {
    player.SetClip(Beep());
  }
  Lines Events() { return app.platform.GetHeadlessAudio().DescribedAudioEvents(); }
  // Runs frames until the game has finished frame `frame` (frames are counted from 1).
  void RunTo(uint64_t frame) {
    while (app.World().GetClock().frameCount < frame) app.Frames(1);
  }

  testing_support::HeadlessApp app;
  engine::AudioPlayer& player;
};

// The replay at frame 13 moves the end from frame 16 to 13 + 6 = 19, and the first run leaves no
// end event of its own.
TEST_F(AudioPlayerTest, PlayRunsToTheClipsEndAndReplayRestarts) {
  RunTo(10);
  player.Play();
  EXPECT_TRUE(player.IsPlaying());
  RunTo(13);
  player.Play();
  RunTo(18);
  EXPECT_TRUE(player.IsPlaying());
  RunTo(19);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(Events(), (Lines{"10 start Beep", "13 start Beep", "19 end Beep"}));
}

// Half a second is 30 frames. Ten pass by frame 20, and the 20 left run from frame 50 to 70. The
// device hears nothing of the pause, as no sound had started yet.
TEST_F(AudioPlayerTest, DelayCountsFrameTimeAndPauseHoldsWhatIsLeftOfIt) {
  RunTo(10);
  player.PlayDelayed(0.5f);
  EXPECT_TRUE(player.IsPlaying()) << "a waiting player already counts as playing";
  RunTo(20);
  player.Pause();
  EXPECT_FALSE(player.IsPlaying());
  RunTo(50);
  player.Unpause();
  RunTo(80);
  EXPECT_EQ(Events(), (Lines{"70 start Beep", "76 end Beep"}))
      << "10 frames of the delay ran before the pause, 20 after it";
}

TEST_F(AudioPlayerTest, PauseKeepsThePlaceAndLoopNeverEnds) {
  player.SetLoop(true);
  RunTo(1);
  player.Play();
  RunTo(10);
  // Nine frames are 0.15 s, one lap of 0.1 s plus 0.05 s.
  EXPECT_NEAR(player.PlaybackSeconds(), 9.0 / 60 - 0.1, 1e-4) << "second lap";
  player.Pause();
  RunTo(40);
  EXPECT_TRUE(player.IsPaused());
  EXPECT_NEAR(player.PlaybackSeconds(), 9.0 / 60 - 0.1, 1e-4);
  player.Unpause();
  RunTo(52);
  player.SetLoop(false);
  // Nine frames before the pause and twelve after it make 0.35 s, three whole laps plus 0.05 s.
  // The remaining 0.05 s are three frames, hence the end at frame 55.
  EXPECT_NEAR(player.PlaybackSeconds(), 0.05, 1e-4) << "leaving the loop keeps the place in the third lap";
  RunTo(60);
  EXPECT_EQ(Events(), (Lines{"1 start Beep", "10 pause Beep", "40 resume Beep", "52 loop Beep", "55 end Beep"}));
}

TEST_F(AudioPlayerTest, MuteAndVolumeReachTheDeviceOnlyWhileSounding) {
  // Settings made before the start send no event of their own; the start event carries them.
  player.SetMute(true);
  player.SetVolume(0.3f);
  RunTo(2);
  player.Play();
  EXPECT_TRUE(player.IsPlaying()) << "muted still plays";
  player.SetMute(false);
  player.SetVolume(7);
  player.SetVolume(1);
  RunTo(3);
  player.SetLoop(true);
  player.SetMute(false);
  EXPECT_EQ(Events(), (Lines{"2 start Beep", "2 mute Beep", "2 volume Beep", "3 loop Beep"}));
  const auto& recorded = app.platform.GetHeadlessAudio().RecordedAudioEvents();
  EXPECT_TRUE(recorded[0].bMute);
  EXPECT_FLOAT_EQ(recorded[0].volume, 0.3f);
  EXPECT_FALSE(recorded[1].bMute);
  EXPECT_FLOAT_EQ(recorded[2].volume, 1.0f) << "7 is clamped to 1, so the second change is none";
}

TEST_F(AudioPlayerTest, StopDisableAndDestroySilenceThePlayer) {
  RunTo(1);
  player.PlayDelayed(1);
  player.Stop();
  RunTo(100);
  EXPECT_TRUE(Events().empty()) << "a stop during the delay means it never starts";

  player.Play();
  player.GetNode().SetActive(false);
  EXPECT_FALSE(player.IsPlaying());
  // Enabling the node again does not resume the sound: the second start event comes from the Play
  // call below.
  player.GetNode().SetActive(true);
  player.SetLoop(true);
  player.Play();
  RunTo(101);
  // The component goes with its node, so the player reference must not be used once the next frame
  // has run.
  player.GetNode().Destroy();
  RunTo(102);
  EXPECT_EQ(Events(), (Lines{"100 start Beep", "100 stop Beep", "100 start Beep", "102 stop Beep"}))
      << "destruction waits for the end of the next frame";
}

TEST_F(AudioPlayerTest, ChangingTheClipStopsAndPlayingWithoutOneOnlyLogs) {
  RunTo(1);
  player.Play();
  player.SetClip(nullptr);
  std::vector<std::string> log;
  engine::Log::SetSink([&](engine::LogLevel, const std::string& text) { log.push_back(text); });
  player.Play();
  // The sink refers to the local log, so it is removed before that goes out of scope.
  engine::Log::SetSink({});
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(log, (Lines{"audio player on speaker has no clip to play"}));
  EXPECT_EQ(Events(), (Lines{"1 start Beep", "1 stop Beep"}));
}

TEST_F(AudioPlayerTest, ClipsLoadFromTheAssetsByPath) {
  auto clip = app.app.GetServices().audio.LoadClip("sounds/sfx/Button.wav");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "Button");
  EXPECT_EQ(clip->SampleRate(), app.platform.GetHeadlessAudio().SampleRate());
  // Compares pointers: a second load of the same path hands out the same clip object.
  EXPECT_EQ(app.app.GetServices().audio.LoadClip("sounds/sfx/Button.wav"), clip);
}

}  // namespace
