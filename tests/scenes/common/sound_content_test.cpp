/*
 * Plays each listed effect and music name through SoundManager with the shipped content loader and
 * checks that it counts as playing straight afterwards.
 */
#include "scenes/common/sound_content.h"

#include <gtest/gtest.h>

#include "game/services/sound_manager.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::SoundManager;

// Every name the game's code plays must reach a decodable shipped clip.
TEST(SoundContentTest, EveryNameOfTheGameIsPlayableFromTheShippedSounds) {
  testing_support::HeadlessApp app;
  SoundManager::SetContentLoader(pixeltale::LoadSoundContent);
  auto& sound = SoundManager::Instance();
  // The loader is static and would outlast this test, so it is removed once Instance() has been
  // called with it set.
  SoundManager::SetContentLoader(nullptr);
  app.Frames(1);
  for (const char* name : {"Button", "PixelSelect", "Clear", "Fail", "GetIllust", "HowToPopup", "Whip", "Run", "Foot",
                           "Gear", "Lever"}) {
    sound.PlaySFX(name, false, 0);
    EXPECT_TRUE(sound.IsPlaySFX(name)) << name;
  }
  for (const char* name : {"Intro", "Main"}) {
    sound.PlayBGM(name, false, 0);
    EXPECT_TRUE(sound.IsPlayBGM(name)) << name;
  }
}

}  // namespace
