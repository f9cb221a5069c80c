/*
 * Drives the advert manager through a scripted provider, which does nothing until a test sets its
 * flag or fires one of its events. The manager queues those events, so a test fires them, runs a
 * frame and only then looks at callbacks, load counts or the muting of the music. The provider,
 * the manager and the sound content hang on static hooks, which each test sets up before use and
 * clears before its own objects go.
 */
#include "game/services/advert_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "game/services/sound_manager.h"
#include "game/state/preference_keys.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::AdvertManager;
using pixeltale::AdvertProvider;
using pixeltale::SoundManager;

// 44100 samples at 44100 a second in one channel make a clip of one second, with no sound file
// needed.
std::shared_ptr<const engine::AudioClip> Tone(const std::string& name) {
  return std::make_shared<const engine::AudioClip>(name, engine::Pcm{44100, 1, std::vector<int16_t>(44100, 100)});
}

// An advertising service driven by the test: it reports only what the test tells it to.
struct ScriptedProvider : AdvertProvider {
  // Kept outside the provider, because the manager owns that object while the test reads the
  // counts. The volume starts at -1 so that a test can tell whether Initialise ran.
  struct Log {
    int created = 0, loads = 0, shows = 0;
    float volume = -1;
  };
  explicit ScriptedProvider(Log& record) : log(record) {}
  void Initialise(float appVolume) override { log.volume = appVolume; }
  void CreateAdvert(const std::string&, Events given) override {
    events = given;
    ++log.created;
  }
  bool HasAdvert() const override { return log.created > 0; }
  void Load() override { ++log.loads; }
  bool IsLoaded() const override { return bLoaded; }
  // Showing uses the advert up: the flag drops, so a test must call Loaded() again before the next
  // show.
  void Show() override {
    ++log.shows;
    bLoaded = false;
  }
  Log& log;
  Events events;
  bool bLoaded = false;
};

struct AdvertManagerTest : ::testing::Test {
  AdvertManagerTest() {
    SoundManager::SetContentLoader([](SoundManager& sound) { sound.loadingBGMSounds = {{"Main", Tone("Main")}}; });
    // The factory passes ownership to the manager and keeps a raw pointer for firing events. That
    // pointer stays null until the manager asks for a provider, so tests call Manager() before
    // touching it.
    AdvertManager::SetProvider("unit", [this] {
      auto made = std::make_unique<ScriptedProvider>(log);
      provider = made.get();
      return made;
    });
  }
  // The factory captures this fixture and the hooks are static, so both are cleared here, while
  // the members still exist.
  ~AdvertManagerTest() override {
    AdvertManager::SetProvider({}, {});
    SoundManager::SetContentLoader(nullptr);
  }
  AdvertManager& Manager() {
    AdvertManager& manager = AdvertManager::Instance();
    app.Frames(1);
    return manager;
  }
  // The flag is set before the event so that the two agree when the manager handles it; the frame
  // then delivers the event.
  void Loaded() {
    provider->bLoaded = true;
    provider->events.loaded();
    app.Frames(1);
  }
  engine::AudioPlayer& Music() {
    SoundManager::Instance().PlayBGM("Main", true, 0);
    return *SoundManager::Instance().GetNode().GetComponent<engine::AudioPlayer>();
  }

  testing_support::HeadlessApp app;
  ScriptedProvider::Log log;
  ScriptedProvider* provider = nullptr;
};

TEST_F(AdvertManagerTest, AWaitingCallerIsToldOnceWhenTheAdvertHasLoaded) {
  AdvertManager& manager = Manager();
  EXPECT_EQ(log.created, 1);
  EXPECT_FLOAT_EQ(log.volume, 0.3f);
  int told = 0;
  EXPECT_FALSE(manager.IsRewardvideoAdReady([&] { ++told; }));
  EXPECT_EQ(log.loads, 1);
  provider->bLoaded = true;
  provider->events.loaded();
  EXPECT_EQ(told, 0) << "provider events wait for the frame loop";
  app.Frames(1);
  EXPECT_EQ(told, 1);
  // The waiting callback was used up by the first event, so a second one must leave the count at
  // 1.
  provider->events.loaded();
  app.Frames(1);
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(manager.IsRewardvideoAdReady([&] { ++told; }));
  EXPECT_EQ(told, 2) << "an advert ready now answers at once";
}

TEST_F(AdvertManagerTest, OutcomesOfAShownAdvertAndTheSoundAroundIt) {
  struct Case {
    const char* name;
    bool bEarned;
  };
  // Both rounds share one manager and log, hence the comparison with loadsBefore instead of a
  // fixed number.
  for (Case c : {Case{"watched to the end", true}, Case{"closed early", false}}) {
    SCOPED_TRACE(c.name);
    AdvertManager& manager = Manager();
    engine::AudioPlayer& music = Music();
    Loaded();
    std::vector<bool> results;
    int loadsBefore = log.loads;
    ASSERT_TRUE(manager.ShowReward([&](bool earned) { results.push_back(earned); }));
    EXPECT_TRUE(music.Muted());
    if (c.bEarned) provider->events.userEarnedReward();
    provider->events.closed();
    app.Frames(1);
    EXPECT_EQ(results, std::vector<bool>{c.bEarned});
    EXPECT_FALSE(music.Muted());
    EXPECT_EQ(log.loads, loadsBefore + 1) << "the next advert loads at once";
  }
}

TEST_F(AdvertManagerTest, MusicSwitchedOffStaysSilentAfterTheAdvert) {
  app.World().GetServices().preferences.SetInt(pixeltale::prefs::kBgm, 0);
  AdvertManager& manager = Manager();
  engine::AudioPlayer& music = Music();
  Loaded();
  ASSERT_TRUE(manager.ShowReward({}));
  provider->events.closed();
  app.Frames(1);
  EXPECT_TRUE(music.Muted());
}

TEST_F(AdvertManagerTest, WithoutALoadedAdvertNothingShowsAndNothingCallsBack) {
  AdvertManager& manager = Manager();
  int told = 0;
  EXPECT_FALSE(manager.IsRewardvideoAdReady([&] { ++told; }));
  provider->events.failedToLoad();
  app.Frames(1);
  EXPECT_FALSE(manager.ShowReward([&](bool) { ++told; }));
  EXPECT_EQ(log.shows, 0);
  // The first question starts one load; after the failure, the refused ShowReward asks for the
  // second.
  EXPECT_GE(log.loads, 2) << "a failed load is retried only when asked again";
  EXPECT_EQ(told, 0);
}

TEST(AdvertManagerWithoutService, NoUnitOrNoProviderMeansNoAdvertEver) {
  for (bool bProvider : {false, true}) {
    testing_support::HeadlessApp app;
    ScriptedProvider::Log log;
    AdvertManager::SetProvider({}, bProvider ? AdvertManager::ProviderFactory([&log] {
      auto made = std::make_unique<ScriptedProvider>(log);
      made->bLoaded = false;
      return made;
    })
                                             : AdvertManager::ProviderFactory{});
    AdvertManager& manager = AdvertManager::Instance();
    EXPECT_FALSE(manager.IsRewardvideoAdReady());
    EXPECT_FALSE(manager.ShowReward({}));
    EXPECT_EQ(log.loads, 0);
    // The factory refers to this round's log, so it is dropped before the log goes out of scope.
    AdvertManager::SetProvider({}, {});
  }
}

}  // namespace
