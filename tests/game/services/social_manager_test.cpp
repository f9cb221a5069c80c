/*
 * Runs signing in, loading, merging and saving against a provider that keeps its copy in a local
 * folder. Provider calls run on worker threads and their answers arrive in the frame loop, so a
 * test starts an operation and pumps frames until its callback or state shows the end. The order
 * matters: a save reaches the cloud only after a sign-in and a successful load. Results are
 * checked both in the shared user data and in the cloud file itself.
 */
#include "game/services/social_manager.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/file_io.h"
#include "game/services/folder_cloud_provider.h"
#include "game/services/social_services.h"
#include "game/state/user_data_json.h"
#include "game/state/user_database.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::CloudProvider;
using pixeltale::CloudResult;
using pixeltale::FolderCloudProvider;
using pixeltale::SocialManager;
using pixeltale::UserDatabase;

// A folder provider whose calls can be held back, as a slow or silent server would.
struct SlowFolder : FolderCloudProvider {
  using FolderCloudProvider::FolderCloudProvider;
  CloudResult SignIn() override {
    Wait(signInDelay);
    return FolderCloudProvider::SignIn();
  }
  CloudResult Read(const std::string& name) override {
    Wait(readDelay);
    return FolderCloudProvider::Read(name);
  }
  // Counted once on entry and once after the base call, so a test can tell a write that has begun
  // from one that has finished.
  CloudResult Write(const std::string& name, const std::string& text, const std::string& expected) override {
    ++writes;
    Wait(writeDelay);
    CloudResult result = FolderCloudProvider::Write(name, text, expected);
    ++writesDone;
    return result;
  }
  // The exchange takes the delay and resets it to 0, so a delay holds back one call only: after a
  // 150 ms sign-in, the next sign-in runs at once.
  static void Wait(std::atomic<int>& ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms.exchange(0)));
  }
  // Atomic because the test thread sets and reads them while workers run the calls.
  std::atomic<int> signInDelay{0}, readDelay{0}, writeDelay{0}, writes{0}, writesDone{0};
};

struct SocialManagerTest : ::testing::Test {
  SocialManagerTest() {
    // The folder must exist before signing in, since a folder provider denies a sign-in to a
    // missing one.
    std::filesystem::create_directories(cloud);
    provider = std::make_shared<SlowFolder>(cloud, "ada");
    pixeltale::InstallSocialServices(provider);
    UserDatabase::SetDataFolder(app.World().GetServices().dataPath);
    // The user data is static and would otherwise carry hints over from an earlier test.
    UserDatabase::GetUserData() = UserDatabase::CreateDefaultUserData();
  }
  ~SocialManagerTest() override {
    // The destructor body runs before the members are destroyed, so the service is taken out while
    // the app still exists.
    pixeltale::InstallSocialServices(nullptr);
    UserDatabase::SetDataFolder({});
  }
  SocialManager& Social() { return SocialManager::Instance(); }
  // The load starts inside the sign-in answer, as loading needs a signed-in player. Its own result
  // is ignored here, so tests check IsSuccess() afterwards. If the sign-in fails, the inner
  // assertion leaves only the lambda, answers stays 0 and the outer wait fails.
  void SignInAndLoad() {
    int answers = 0;
    Social().AuthenticateUser([&](bool ok) {
      ASSERT_TRUE(ok);
      Social().LoadFromCloud([&](bool) { ++answers; });
    });
    ASSERT_TRUE(app.FramesUntil([&] { return answers == 1; }));
  }
  std::string CloudFile() { return cloud + "/ada_DATA"; }
  // A missing file reads as empty text, which then fails to parse as user data.
  std::string CloudText() { return engine::ReadWholeFile(CloudFile()).value_or(""); }

  testing_support::HeadlessApp app;
  std::string cloud = app.World().GetServices().dataPath + "/synced";
  std::shared_ptr<SlowFolder> provider;
};

TEST_F(SocialManagerTest, GuestWritesNothingAndAFirstUploadFollowsSignIn) {
  Social().SaveToCloud("{}", {});
  EXPECT_FALSE(Social().IsOnSaving());
  SignInAndLoad();
  EXPECT_TRUE(Social().IsSuccess()) << "no cloud copy yet is a merge of nothing";
  UserDatabase::GetUserData().hint = 7;
  UserDatabase::SaveUserData(true);
  ASSERT_TRUE(app.FramesUntil([&] { return !Social().IsOnSaving(); }));
  // Starts from defaults, so the 7 can only come from the cloud file.
  pixeltale::UserData stored = UserDatabase::CreateDefaultUserData();
  ASSERT_TRUE(pixeltale::ReadUserDataJson(CloudText(), stored, "test"));
  EXPECT_EQ(stored.hint, 7);
}

TEST_F(SocialManagerTest, ACloudCopyWithMoreProgressIsMergedAndACorruptOneIsNot) {
  pixeltale::UserData richer = UserDatabase::CreateDefaultUserData();
  richer.hint = 9;
  ASSERT_TRUE(engine::WriteFileAtomically(CloudFile(), pixeltale::WriteUserDataJson(richer)));
  SignInAndLoad();
  EXPECT_TRUE(Social().IsSuccess());
  EXPECT_EQ(UserDatabase::GetUserData().hint, 9);

  ASSERT_TRUE(engine::WriteFileAtomically(CloudFile(), "<html>502 Bad Gateway</html>"));
  // The local hint moves from the merged 9 to 4, so a leftover or wrongly merged value would show.
  UserDatabase::GetUserData().hint = 4;
  bool answered = false;
  Social().LoadFromCloud([&](bool) { answered = true; });
  ASSERT_TRUE(app.FramesUntil([&] { return answered; }));
  EXPECT_FALSE(Social().IsSuccess());
  EXPECT_EQ(UserDatabase::GetUserData().hint, 4) << "local progress is kept";
  UserDatabase::SaveUserData(true);
  // Gives a wrongly started write a few frames to reach the file before its text is compared.
  app.Frames(5);
  EXPECT_EQ(CloudText(), "<html>502 Bad Gateway</html>") << "no write until a load succeeds again";
}

TEST_F(SocialManagerTest, AWriteNeverReplacesACopyAnotherDeviceWroteMeanwhile) {
  SignInAndLoad();
  UserDatabase::SaveUserData(true);
  ASSERT_TRUE(app.FramesUntil([&] { return !Social().IsOnSaving(); }));
  // Another device solves more and writes its copy.
  pixeltale::UserData other = UserDatabase::CreateDefaultUserData();
  other.hint = 12;
  ASSERT_TRUE(engine::WriteFileAtomically(CloudFile(), pixeltale::WriteUserDataJson(other)));
  // Traced by the write count: the first save is write 1, this save is write 2 and is refused
  // because the file no longer holds the expected text, and the merged record is write 3. Merging
  // hints 3 and 12 keeps 12, in memory and in the file.
  UserDatabase::GetUserData().hint = 3;
  UserDatabase::SaveUserData(true);
  // The write is refused, the other copy merged in, and the merged record written.
  ASSERT_TRUE(app.FramesUntil([&] { return Social().IsSuccess() && !Social().IsOnSaving() && provider->writes >= 3; }));
  ASSERT_TRUE(app.FramesUntil([&] { return !Social().IsOnSaving() && !Social().IsOnLoading(); }));
  EXPECT_EQ(UserDatabase::GetUserData().hint, 12);
  pixeltale::UserData stored = UserDatabase::CreateDefaultUserData();
  ASSERT_TRUE(pixeltale::ReadUserDataJson(CloudText(), stored, "test"));
  EXPECT_EQ(stored.hint, 12);
}

TEST_F(SocialManagerTest, AnAnswerFromAPlaceGivenUpNeitherSignsInNorLoads) {
  // Long enough for the place to be exchanged while the old sign-in is still waiting.
  provider->signInDelay = 150;
  std::vector<bool> answers;
  Social().AuthenticateUser([&](bool ok) { answers.push_back(ok); });
  app.Frames(1);
  std::string other = app.World().GetServices().dataPath + "/other";
  std::filesystem::create_directories(other);
  pixeltale::InstallSocialServices(std::make_shared<FolderCloudProvider>(other, "bo"));
  EXPECT_EQ(answers, std::vector<bool>{false}) << "the caller hears at once";
  // The condition never holds, so this runs to its limit and gives the old answer time to arrive.
  app.FramesUntil([] { return false; }, 120);
  EXPECT_FALSE(Social().IsAuthenticated()) << "the old place's late yes is dropped";
  EXPECT_EQ(answers.size(), 1u);
  SignInAndLoad();
  EXPECT_EQ(Social().PlayerId(), "bo");
}

// The frame loop and its cloud workers on one core, as on a busy machine; restored when it goes.
class OneCore {
 public:
  // The old mask is read first so that the destructor can put it back. The 0 means the calling
  // thread, and threads it starts while pinned inherit the mask, so a worker started then shares
  // the core. The current core is chosen because the thread is already allowed to run there.
  OneCore() {
    sched_getaffinity(0, sizeof(before), &before);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof(one), &one);
  }
  ~OneCore() { sched_setaffinity(0, sizeof(before), &before); }

 private:
  cpu_set_t before;
};

TEST_F(SocialManagerTest, AnswersComeWithinAFewFramesWhileTheFramesShareTheWorkersCore) {
  // Declared before the sign-in, so that workers started for it are pinned too.
  OneCore pinned;
  int frames = 0;
  bool signedIn = false, loaded = false;
  Social().AuthenticateUser([&](bool ok) {
    signedIn = ok;
    Social().LoadFromCloud([&](bool) { loaded = true; });
  });
  // Frames that take no real time, as headless ones do: a worker has only the frames' own pauses.
  for (; frames < 100 && !loaded; ++frames) app.Frames(1);
  EXPECT_TRUE(signedIn);
  EXPECT_TRUE(loaded);
  // The loop's 100 frames only bound a failing run; the real requirement is 8 for both answers.
  EXPECT_LE(frames, 8) << "signing in and loading took " << frames << " frames";
}

TEST_F(SocialManagerTest, ASlowCallFailsAtTheTimeLimitAndLeavesTheDataAlone) {
  SignInAndLoad();
  // Shortened only after the sign-in and load, so that they keep the normal limit. At 0.3 s it
  // runs out well before the 2000 ms write ends.
  Social().timeLimit = 0.3f;
  provider->writeDelay = 2000;
  bool result = true, answered = false;
  UserDatabase::GetUserData().hint = 5;
  UserDatabase::SaveUserData(true, [&](bool ok) {
    result = ok;
    answered = true;
  });
  int doneBefore = provider->writesDone;
  ASSERT_TRUE(app.FramesUntil([&] { return answered; }));
  EXPECT_EQ(provider->writesDone, doneBefore) << "answered while the write still runs: the frames never wait for it";
  EXPECT_FALSE(result);
  EXPECT_FALSE(Social().IsSuccess());
  EXPECT_EQ(UserDatabase::GetUserData().hint, 5);
}

TEST_F(SocialManagerTest, ASignInThatHangsIsRetried) {
  // A limit of 60 s lies beyond the retry, so the retry is what ends the wait. The delay is spent
  // by the first call, so the second sign-in answers without waiting.
  Social().timeLimit = 60;
  provider->signInDelay = 60000;
  bool signedIn = false;
  Social().AuthenticateUser([&](bool ok) { signedIn = ok; });
  // At sixty frames a second this is 24 s, just short of the retry at 25 s; the 200 frames below
  // add a little over 3 s and pass it.
  app.Frames(60 * 24);
  EXPECT_FALSE(signedIn);
  ASSERT_TRUE(app.FramesUntil([&] { return signedIn; }, 200)) << "the retry after 25 s signs in";
}

TEST_F(SocialManagerTest, TwoSavesInARowAnswerTheFirstAtOnceAndWriteTheNewest) {
  SignInAndLoad();
  // Holds back one write so that the later saves arrive while it is pending.
  provider->writeDelay = 100;
  std::vector<bool> first;
  UserDatabase::GetUserData().hint = 1;
  UserDatabase::SaveUserData(true, [&](bool ok) { first.push_back(ok); });
  UserDatabase::GetUserData().hint = 2;
  UserDatabase::SaveUserData(true, {});
  // No frame has run since the saves, so the first callback must have been called from within the
  // second SaveUserData.
  EXPECT_EQ(first, std::vector<bool>{true});
  UserDatabase::GetUserData().hint = 8;
  UserDatabase::SaveUserData(true, {});
  ASSERT_TRUE(app.FramesUntil([&] { return !Social().IsOnSaving(); }));
  pixeltale::UserData stored = UserDatabase::CreateDefaultUserData();
  ASSERT_TRUE(pixeltale::ReadUserDataJson(CloudText(), stored, "test"));
  EXPECT_EQ(stored.hint, 8);
  EXPECT_TRUE(Social().IsSuccess());
}

TEST_F(SocialManagerTest, ASaveWhileLoadingKeepsItsProgress) {
  SignInAndLoad();
  // Keeps the load in flight while the hint is set to 6 and saved; the load's late answer must not
  // undo it.
  provider->readDelay = 200;
  bool loaded = false;
  Social().LoadFromCloud([&](bool) { loaded = true; });
  UserDatabase::GetUserData().hint = 6;
  UserDatabase::SaveUserData(true);
  ASSERT_TRUE(app.FramesUntil([&] { return loaded && !Social().IsOnSaving() && !Social().IsOnLoading(); }));
  app.Frames(10);
  pixeltale::UserData stored = UserDatabase::CreateDefaultUserData();
  ASSERT_TRUE(pixeltale::ReadUserDataJson(CloudText(), stored, "test"));
  EXPECT_EQ(stored.hint, 6);
  EXPECT_EQ(UserDatabase::GetUserData().hint, 6);
}

// Uses no fixture, because the fixture would install a provider of its own.
TEST(SocialServicesSettings, OnlyAFolderSettingMakesTheServiceAvailable) {
  testing_support::HeadlessApp app;
  auto& preferences = app.World().GetServices().preferences;
  EXPECT_EQ(pixeltale::CloudProviderFromSettings(preferences, app.World().GetServices().dataPath), nullptr);
  // The folder does not exist, yet a provider is still made from the setting; the missing folder
  // shows only at SignIn, which is called directly here and so needs no frames.
  preferences.SetString(pixeltale::cloud_settings::kFolder, "/nowhere/at/all");
  auto provider = pixeltale::CloudProviderFromSettings(preferences, app.World().GetServices().dataPath);
  ASSERT_NE(provider, nullptr);
  EXPECT_EQ(provider->SignIn().status, CloudResult::Status::Denied);
}

}  // namespace
