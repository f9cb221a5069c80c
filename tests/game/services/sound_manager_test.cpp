/*
 * Drives the sound manager on a headless audio platform that records audio events, and checks what
 * reaches that platform as well as what the manager reports about itself. The fixture installs a
 * loader with short generated tones and can store the two sound switches before the manager is
 * first requested, because creation reads and rewrites them. A test then makes its calls, advances
 * the app by whole frames and compares player state or recorded events. A described event starts
 * with its frame number, so "31 start Button" is a start in frame 31.
 */
#include "game/services/sound_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "game/state/preference_keys.h"
#include "tests/support/headless_app.h"

namespace {

using engine::AudioPlayer;
using engine::RecordedAudioEvent;
using pixeltale::SoundManager;
using Lines = std::vector<std::string>;

std::shared_ptr<const engine::AudioClip> Tone(const std::string& name, float seconds) {
  return std::make_shared<const engine::AudioClip>(
      name, engine::Pcm{44100, 1, std::vector<int16_t>(static_cast<size_t>(44100 * seconds), 100)});
}

// Small clips in place of the shipped ones, so these tests depend on no asset.
void TestContent(SoundManager& manager) {
  // Effects and music go into separate lists; a name in one is unknown to the calls for the other.
  manager.loadingSFXSounds = {{"PixelSelect", Tone("PixelSelect", 0.1f)}, {"Button", Tone("Button", 0.1f)}};
  manager.loadingBGMSounds = {{"Main", Tone("Main", 2)}, {"Intro", Tone("Intro", 2)}};
}

// The loader is static and would outlast a test, so the destructor removes it. The app member is
// already built when the constructor body runs and still exists during the destructor body.
class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() { SoundManager::SetContentLoader(TestContent); }
  ~SoundManagerTest() override { SoundManager::SetContentLoader(nullptr); }

  engine::Preferences& Prefs() { return app.World().GetServices().preferences; }
  // Creates the manager with the switches as stored; -1 leaves a switch absent.
  SoundManager& Manager(int sfx = -1, int bgm = -1) {
    // Must be stored before the manager is created, which is when it settles both switches.
    if (sfx >= 0) Prefs().SetInt(pixeltale::prefs::kSfx, sfx);
    if (bgm >= 0) Prefs().SetInt(pixeltale::prefs::kBgm, bgm);
    return SoundManager::Instance();
  }
  const std::vector<RecordedAudioEvent>& Recorded() { return app.platform.GetHeadlessAudio().RecordedAudioEvents(); }
  Lines Events() { return app.platform.GetHeadlessAudio().DescribedAudioEvents(); }
  // Refers into the recorded vector, so read it before the next event is added, and call it only
  // once something has been recorded.
  const RecordedAudioEvent& Last() { return Recorded().back(); }
  // Searches below the manager's own node, so independent players on other nodes are not in the
  // list. Tests index it by the order in which names were first played.
  std::vector<AudioPlayer*> Players() {
    return SoundManager::Instance().GetNode().GetComponentsInChildren<AudioPlayer>(true);
  }
  // Runs frames until the game has finished frame `frame` (frames are counted from 1).
  void RunTo(uint64_t frame) {
    while (app.World().GetClock().frameCount < frame) app.Frames(1);
  }

  testing_support::HeadlessApp app;
};

TEST_F(SoundManagerTest, EachNameHasOnePlayerThatRestartsAndNamesSoundTogether) {
  auto& sound = Manager();
  RunTo(1);
  sound.PlaySFX("PixelSelect", false, 0);
  sound.PlaySFX("PixelSelect", false, 0);
  // A delay of 0.5 s is 30 frames: asked for in frame 1, Button starts in frame 31 and its 6-frame
  // clip ends in frame 37.
  sound.PlaySFX("Button", false, 0.5f);
  sound.PlayBGM("Main", true, 0);
  sound.PlayBGM("Intro", false, 0);
  ASSERT_EQ(Players().size(), 4u) << "one player per name, the restart reuses its player";
  EXPECT_EQ(Recorded()[0].voice, Recorded()[1].voice);
  EXPECT_FLOAT_EQ(Recorded()[0].volume, 1);
  // Button is still waiting and has left no event, so index 2 is Main, right after the two
  // PixelSelect starts. Music starts at volume 0.7, effects at 1.
  EXPECT_FLOAT_EQ(Recorded()[2].volume, 0.7f);
  EXPECT_TRUE(Recorded()[2].bLoop);
  EXPECT_TRUE(sound.IsPlayBGM("Main") && sound.IsPlayBGM("Intro")) << "one music name does not stop another";
  EXPECT_TRUE(sound.IsPlaySFX("Button")) << "waiting out its delay counts as playing";
  RunTo(40);
  // The restarted PixelSelect ends once, in frame 7, because both starts share a voice. Main loops
  // and Intro lasts 120 frames, so neither has an end by frame 40.
  EXPECT_EQ(Events(), (Lines{"1 start PixelSelect", "1 start PixelSelect", "1 start Main", "1 start Intro",
                             "7 end PixelSelect", "31 start Button", "37 end Button"}));
  EXPECT_FALSE(sound.IsPlaySFX("PixelSelect"));
  sound.StopBGM("Main");
  sound.PauseBGM("Intro");
  // Stopped and paused music both count as not playing.
  EXPECT_FALSE(sound.IsPlayBGM("Main") || sound.IsPlayBGM("Intro"));
}

TEST_F(SoundManagerTest, UnknownNamesDoNothingAndTheListsAreSeparate) {
  auto& sound = Manager();
  RunTo(1);
  // Main exists, but as music, and PixelSelect in the next loop exists as an effect, so both loops
  // also try a real name on the wrong list.
  for (const char* name : {"Nope", "Main"}) sound.PlaySFX(name, false, 0);
  for (const char* name : {"Nope", "PixelSelect"}) sound.PlayBGM(name, false, 0);
  sound.StopSFX("Nope");
  sound.PauseSFX("Nope");
  sound.FadeStopBGM("Nope", 1);
  RunTo(5);
  // An unknown name must not even leave an idle player behind.
  EXPECT_TRUE(Players().empty());
  EXPECT_TRUE(Events().empty());
  EXPECT_FALSE(sound.IsPlaySFX("Nope") || sound.IsPlayBGM("Nope") || sound.IsPlaySFX("Main"));
}

TEST_F(SoundManagerTest, CreationWritesBothSwitchesAndKeepsStoredOnes) {
  struct Case { int storedSfx, storedBgm, expectedSfx, expectedBgm; };
  // The value -1 means nothing is stored. A stored 7 comes back as 0, so a value other than 0 and
  // 1 is rewritten as off, while an absent switch becomes 1.
  for (Case c : {Case{-1, -1, 1, 1}, Case{0, 1, 0, 1}, Case{1, 0, 1, 0}, Case{7, -1, 0, 1}}) {
    // A new app for each case brings its own preferences and makes the manager be created again.
    testing_support::HeadlessApp other;
    auto& prefs = other.World().GetServices().preferences;
    if (c.storedSfx >= 0) prefs.SetInt(pixeltale::prefs::kSfx, c.storedSfx);
    if (c.storedBgm >= 0) prefs.SetInt(pixeltale::prefs::kBgm, c.storedBgm);
    // Called for its side effect: creating the manager writes both switches.
    SoundManager::Instance();
    EXPECT_EQ(prefs.GetInt(pixeltale::prefs::kSfx, -1), c.expectedSfx) << "stored " << c.storedSfx;
    EXPECT_EQ(prefs.GetInt(pixeltale::prefs::kBgm, -1), c.expectedBgm) << "stored " << c.storedBgm;
  }
}

TEST_F(SoundManagerTest, AFirstPlayWithTheSwitchOffIsMutedUntilTheSwitchComesOn) {
  auto& sound = Manager(0, 0);
  RunTo(1);
  sound.PlaySFX("Button", true, 0);
  EXPECT_TRUE(Last().bMute);
  sound.PlayBGM("Main", true, 0);
  EXPECT_TRUE(Last().bMute);
  EXPECT_TRUE(sound.IsPlayBGM("Main")) << "muted music still plays";
  sound.SetSFXOnOff(true);
  // Muting and unmuting are both described as "mute"; the event's bMute tells which one happened.
  EXPECT_EQ(Describe(Last()), "1 mute Button");
  EXPECT_FALSE(Last().bMute);
  sound.SetBGMOnOff(true);
  EXPECT_EQ(Describe(Last()), "1 mute Main");
  EXPECT_FALSE(Last().bMute);
  EXPECT_EQ(Prefs().GetInt(pixeltale::prefs::kSfx), 1);
  EXPECT_EQ(Prefs().GetInt(pixeltale::prefs::kBgm), 1);
  sound.SetSFXOnOff(false);
  EXPECT_TRUE(Last().bMute);
  // Main was the last sound to change before this call, so finding Button here shows that no music
  // event followed it.
  EXPECT_EQ(Last().clip, "Button") << "the effects switch leaves music alone";
  EXPECT_EQ(Prefs().GetInt(pixeltale::prefs::kSfx), 0);
}

TEST_F(SoundManagerTest, IndependentPlayersFollowTheEffectsSwitchUntilRemovedOrGone) {
  auto& sound = Manager(0, 1);
  auto& kept = app.World().CreateNode("speaker").AddComponent<AudioPlayer>();
  auto& removed = app.World().CreateNode("removed").AddComponent<AudioPlayer>();
  auto& gone = app.World().CreateNode("gone").AddComponent<AudioPlayer>();
  for (auto* player : {&kept, &removed, &gone}) sound.AddIndepSFX(*player);
  EXPECT_TRUE(kept.Muted() && removed.Muted() && gone.Muted()) << "added while effects are off";
  // Removal ends the manager's control but leaves the player as it was, here muted, which is why
  // it is still muted after the switch comes on.
  sound.RemoveIndepSFX(removed);
  // Destroyed while still registered. The later switch call has to pass over this entry, and the
  // reference must not be used again.
  gone.GetNode().Destroy();
  RunTo(2);
  sound.SetSFXOnOff(true);
  EXPECT_FALSE(kept.Muted());
  EXPECT_TRUE(removed.Muted());
  sound.AllIndepSFXOff();
  EXPECT_TRUE(kept.Muted());
  EXPECT_EQ(Prefs().GetInt(pixeltale::prefs::kSfx), 1) << "turning the independent players off is no switch";
  // The stored switch is already 1, but the call is made again after the independent players were
  // turned off, so that late joins with effects on.
  sound.SetSFXOnOff(true);
  auto& late = app.World().CreateNode("late").AddComponent<AudioPlayer>();
  sound.AddIndepSFX(late);
  EXPECT_FALSE(late.Muted());
}

TEST_F(SoundManagerTest, SoundEnabledSilencesEverythingAndThenRestoresTheSwitches) {
  auto& sound = Manager(0, 1);
  auto& indep = app.World().CreateNode("speaker").AddComponent<AudioPlayer>();
  sound.AddIndepSFX(indep);
  // Unmuted by hand, so that the mute found below must come from SetSoundEnabled and not from the
  // effects switch.
  indep.SetMute(false);
  RunTo(1);
  sound.PlaySFX("Button", true, 0);
  sound.PlayBGM("Main", true, 0);
  sound.SetSoundEnabled(false);
  // Index 0 is Button and index 1 is Main. The independent player sits on a node of its own and is
  // checked through its reference.
  EXPECT_TRUE(Players()[0]->Muted() && Players()[1]->Muted() && indep.Muted());
  EXPECT_EQ(Describe(Last()), "1 mute Main");
  EXPECT_TRUE(Last().bMute);
  sound.SetSoundEnabled(true);
  EXPECT_TRUE(sound.IsPlaySFX("Button"));
  // The independent player was audible before the silence yet comes back muted: restoring applies
  // the stored switches, not each player's earlier state.
  EXPECT_TRUE(Players()[0]->Muted() && indep.Muted()) << "effects are switched off";
  EXPECT_FALSE(Players()[1]->Muted()) << "music is switched on";
  EXPECT_EQ(Prefs().GetInt(pixeltale::prefs::kSfx), 0);
  EXPECT_EQ(Prefs().GetInt(pixeltale::prefs::kBgm), 1);
}

TEST_F(SoundManagerTest, ASoundFirstPlayedWhileSilencedStartsSilent) {
  // Both switches are on, so a muted start can only be the work of SetSoundEnabled(false).
  auto& sound = Manager(1, 1);
  RunTo(1);
  sound.SetSoundEnabled(false);
  sound.PlayBGM("Main", true, 0);
  auto& indep = app.World().CreateNode("speaker").AddComponent<AudioPlayer>();
  sound.AddIndepSFX(indep);
  EXPECT_TRUE(Players()[0]->Muted() && indep.Muted());
  sound.SetSoundEnabled(true);
  EXPECT_FALSE(Players()[0]->Muted() || indep.Muted());
}

TEST_F(SoundManagerTest, FadeStopLowersTheVolumeThenStopsAtMusicVolumeAgain) {
  auto& sound = Manager();
  RunTo(1);
  sound.PlayBGM("Main", true, 0);
  sound.FadeStopBGM("Main", 1);
  AudioPlayer& player = *Players()[0];
  // Frame 31 is 30 frames into the 60-frame fade. A linear fade would stand at 0.7 * 0.5 = 0.35
  // here; the eased one must already be lower.
  RunTo(31);
  EXPECT_TRUE(sound.IsPlayBGM("Main"));
  EXPECT_GT(player.Volume(), 0);
  EXPECT_LT(player.Volume(), 0.7f * 0.5f) << "halfway through an eased fade";
  RunTo(70);
  EXPECT_FALSE(sound.IsPlayBGM("Main"));
  // The volume is put back after the stop; otherwise the next play of the name would be silent.
  EXPECT_FLOAT_EQ(player.Volume(), 0.7f);
  EXPECT_EQ(Describe(Last()), "61 stop Main") << "60 frames of fade after the frame it was asked in";
  // The stop is the last event, so the one before it is the final step of the fade.
  EXPECT_FLOAT_EQ(Recorded()[Recorded().size() - 2].volume, 0) << "faded all the way before stopping";
  sound.PlayBGM("Main", true, 0);
  EXPECT_FLOAT_EQ(Last().volume, 0.7f);
}

TEST_F(SoundManagerTest, PlayingAFadingNameAgainCancelsTheFade) {
  auto& sound = Manager();
  RunTo(1);
  sound.PlayBGM("Main", true, 0);
  sound.FadeStopBGM("Main", 1);
  RunTo(30);
  // Asked for halfway through the fade, so this start must also undo the lowered volume.
  sound.PlayBGM("Main", true, 0);
  EXPECT_EQ(Describe(Last()), "30 start Main");
  EXPECT_FLOAT_EQ(Last().volume, 0.7f);
  // Well past frame 61, where the fade would have stopped the music. Main loops, so its 120-frame
  // length does not end it either.
  RunTo(120);
  EXPECT_TRUE(sound.IsPlayBGM("Main"));
  EXPECT_FLOAT_EQ(Players()[0]->Volume(), 0.7f);
}

TEST_F(SoundManagerTest, AllVolumesReachEveryPlayerOfTheirKind) {
  auto& sound = Manager();
  RunTo(1);
  sound.PlaySFX("Button", true, 0);
  sound.PlayBGM("Main", true, 0);
  sound.SetAllSFXVolume(0.25f);
  sound.SetAllBGMVolume(0.5f);
  // First played after the volume change, so its player does not exist yet when SetAllSFXVolume
  // runs.
  sound.PlaySFX("PixelSelect", false, 0);
  EXPECT_EQ(Events(), (Lines{"1 start Button", "1 start Main", "1 volume Button", "1 volume Main",
                             "1 start PixelSelect"}));
  // Indices 2 and 3 are the two volume events, one for the effect and one for the music.
  EXPECT_FLOAT_EQ(Recorded()[2].volume, 0.25f);
  EXPECT_FLOAT_EQ(Recorded()[3].volume, 0.5f);
  EXPECT_FLOAT_EQ(Last().volume, 0.25f) << "a new player takes the current effects volume";
}

TEST_F(SoundManagerTest, AClipIsLoadedOnItsFirstPlayOnlyAndAFailedOneStaysSilent) {
  int mainLoads = 0, brokenLoads = 0;
  // Replaces the fixture's loader, which works because the manager has not been created yet. An
  // entry with a null clip and a function gets its samples from that function when it is first
  // played.
  SoundManager::SetContentLoader([&](SoundManager& manager) {
    manager.loadingBGMSounds = {{"Main", nullptr,
                                 [&] {
                                   ++mainLoads;
                                   return Tone("Main", 2);
                                 }},
                                {"Broken", nullptr, [&]() -> std::shared_ptr<const engine::AudioClip> {
                                   // Returning null stands for a clip that cannot be loaded; the
                                   // count shows whether the failure is remembered.
                                   ++brokenLoads;
                                   return nullptr;
                                 }}};
  });
  auto& sound = Manager();
  RunTo(1);
  EXPECT_EQ(mainLoads + brokenLoads, 0) << "nothing is decoded before it is played";

  for (int play = 0; play < 2; ++play) {
    sound.PlayBGM("Main", false, 0);
    sound.PlayBGM("Broken", false, 0);
  }
  EXPECT_EQ(mainLoads, 1);
  EXPECT_EQ(brokenLoads, 1) << "a failed clip is not loaded again";
  EXPECT_TRUE(sound.IsPlayBGM("Main"));
  EXPECT_FALSE(sound.IsPlayBGM("Broken"));
  // The one player belongs to Main; a clip that failed to load gets none.
  EXPECT_EQ(Players().size(), 1u);
}

}  // namespace
