/*
 * Tests cloud saving over WebDAV against a local server process, first through the provider alone
 * and then through the social manager and the user database. Requests are answered while the app
 * runs frames, so the helpers start an operation, run frames until its callback has set a flag,
 * and report the outcome. The served folder lies inside the app's data path, which lets tests read
 * or replace the cloud copy as a plain file. The last test needs no server and covers building a
 * provider from stored settings and a password file.
 */
#include "game/services/webdav_cloud_provider.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/core/file_io.h"
#include "game/services/social_manager.h"
#include "game/services/social_services.h"
#include "game/state/user_data_json.h"
#include "game/state/user_database.h"
#include "tests/support/headless_app.h"
#include "tests/support/webdav_server.h"

namespace {

using pixeltale::CloudResult;
using pixeltale::SocialManager;
using pixeltale::UserDatabase;
using pixeltale::WebDavCloudProvider;

// The cloud copy of this user is the file ada_DATA, a name the tests below spell out.
constexpr const char* kUser = "ada";
// Characters that must survive the trip as they are.
constexpr const char* kPassword = "s3cr:t w@rd/%&\"";

struct WebDavTest : ::testing::Test {
  WebDavTest() {
    UserDatabase::SetDataFolder(app.World().GetServices().dataPath);
    UserDatabase::GetUserData() = UserDatabase::CreateDefaultUserData();
  }
  ~WebDavTest() override {
    // Uninstalls the provider while the server and the app still exist, since members are
    // destroyed after this body.
    pixeltale::InstallSocialServices(nullptr);
    UserDatabase::SetDataFolder({});
  }
  std::shared_ptr<WebDavCloudProvider> Provider(const std::string& password = kPassword) {
    return std::make_shared<WebDavCloudProvider>(server.Address(), kUser, password, 5);
  }
  template <typename F>
  bool FramesUntil(F done) {
    return app.FramesUntil(done, 1500);
  }
  // Loading starts from the sign-in callback, so a refused sign-in never sets the flag and the
  // wait gives false. The flag only says that the load was answered; IsSuccess tells whether it
  // worked.
  bool SignInAndLoad() {
    pixeltale::InstallSocialServices(Provider());
    bool loaded = false;
    SocialManager::Instance().AuthenticateUser([&](bool ok) {
      if (ok) SocialManager::Instance().LoadFromCloud([&](bool) { loaded = true; });
    });
    return FramesUntil([&] { return loaded; }) && SocialManager::Instance().IsSuccess();
  }
  bool Save() {
    bool answered = false, result = false;
    UserDatabase::SaveUserData(true, [&](bool ok) {
      answered = true;
      result = ok;
    });
    // Also stops waiting when saving has ended without an answer. In that case result is still
    // false and the save counts as failed.
    return FramesUntil([&] { return answered || !SocialManager::Instance().IsOnSaving(); }) && result;
  }
  // Reads the served file directly, past the provider, so it shows what really arrived. Gives -1
  // when the file is absent or cannot be read as user data.
  int CloudHint() {
    pixeltale::UserData stored = UserDatabase::CreateDefaultUserData();
    auto text = engine::ReadWholeFile(server.folder + "/ada_DATA");
    return text && pixeltale::ReadUserDataJson(*text, stored, "test") ? stored.hint : -1;
  }

  testing_support::HeadlessApp app;
  // Declared after app because its folder comes from the app's data path; members are built in
  // this order and destroyed in reverse.
  testing_support::WebDavServer server{app.World().GetServices().dataPath + "/served", kUser, kPassword};
};

TEST_F(WebDavTest, SignInChecksTheAddressAndTheCredentials) {
  ASSERT_TRUE(server.Running()) << "rclone serve webdav did not start";
  EXPECT_EQ(Provider()->SignIn().status, CloudResult::Status::Ok);
  EXPECT_EQ(Provider("wrong")->SignIn().status, CloudResult::Status::Denied);
  // Two schemes that are not web addresses and one address with no scheme are refused with the
  // same status as a wrong password.
  for (const char* address : {"ftp://127.0.0.1/", "file:///etc/", "127.0.0.1"})
    EXPECT_EQ(WebDavCloudProvider(address, kUser, kPassword).SignIn().status, CloudResult::Status::Denied) << address;
}

TEST_F(WebDavTest, FirstUploadThenACloudCopyWithMoreProgressIsMerged) {
  ASSERT_TRUE(server.Running());
  ASSERT_TRUE(SignInAndLoad());
  UserDatabase::GetUserData().hint = 6;
  ASSERT_TRUE(Save());
  EXPECT_EQ(CloudHint(), 6);

  pixeltale::UserData richer = UserDatabase::CreateDefaultUserData();
  richer.hint = 11;
  // Another device writes its copy through the server.
  auto other = Provider();
  // Read comes first because Write takes the version of the copy it is about to replace.
  CloudResult current = other->Read("ada_DATA");
  ASSERT_TRUE(other->Write("ada_DATA", pixeltale::WriteUserDataJson(richer), current.version).Ok());
  bool loaded = false;
  SocialManager::Instance().LoadFromCloud([&](bool) { loaded = true; });
  ASSERT_TRUE(FramesUntil([&] { return loaded; }));
  // The local record still held 6, so the 11 can only have come from the cloud copy.
  EXPECT_EQ(UserDatabase::GetUserData().hint, 11);
}

TEST_F(WebDavTest, ACorruptOrHugeCloudTextIsRejectedAndLocalProgressKept) {
  ASSERT_TRUE(server.Running());
  // The first text is not JSON at all; the second is 5 MiB of opening braces, which tests size as
  // well as nesting.
  for (std::string bad : {std::string("<html><body>Internal error</body></html>"), std::string(5 * 1024 * 1024, '{')}) {
    ASSERT_TRUE(engine::WriteFileAtomically(server.folder + "/ada_DATA", bad));
    UserDatabase::GetUserData().hint = 4;
    EXPECT_FALSE(SignInAndLoad());
    EXPECT_EQ(UserDatabase::GetUserData().hint, 4);
    // An unchanged size shows that the rejected copy was not overwritten by an upload of local
    // data.
    EXPECT_EQ(engine::ReadWholeFile(server.folder + "/ada_DATA").value_or("").size(), bad.size());
  }
}

TEST_F(WebDavTest, AServerThatStopsOrHangsFailsTheWriteAndChangesNothing) {
  ASSERT_TRUE(server.Running());
  ASSERT_TRUE(SignInAndLoad());
  // Stopped after a successful sign-in, so it is the save itself that meets a dead server.
  server.Stop();
  UserDatabase::GetUserData().hint = 9;
  EXPECT_FALSE(Save());
  EXPECT_FALSE(SocialManager::Instance().IsSuccess());
  EXPECT_EQ(UserDatabase::GetUserData().hint, 9);

  testing_support::Listener silent;
  auto hanging = std::make_shared<WebDavCloudProvider>("http://127.0.0.1:" + std::to_string(silent.port) + "/", kUser,
                                                       kPassword, 30);
  pixeltale::InstallSocialServices(hanging);
  // Half a second keeps the wait short; this limit, not the server, has to produce the answer.
  SocialManager::Instance().timeLimit = 0.5f;
  // signedIn starts as true so that the false checked below must come from the callback.
  bool answered = false, signedIn = true;
  SocialManager::Instance().AuthenticateUser([&](bool ok) {
    answered = true;
    signedIn = ok;
  });
  ASSERT_TRUE(FramesUntil([&] { return answered; })) << "the time limit answers for a server that never does";
  EXPECT_FALSE(signedIn);
}

TEST(WebDavSettings, APasswordFileOthersMayReadIsRefused) {
  testing_support::HeadlessApp app;
  auto& preferences = app.World().GetServices().preferences;
  std::string folder = app.World().GetServices().dataPath;
  std::string file = folder + "/" + pixeltale::cloud_settings::kPasswordFile;
  preferences.SetString(pixeltale::cloud_settings::kAddress, "https://cloud.example/dav/");
  preferences.SetString(pixeltale::cloud_settings::kUser, kUser);
  // The address and the user are already set, so the missing file is the one reason for the
  // refusal.
  EXPECT_EQ(pixeltale::CloudProviderFromSettings(preferences, folder), nullptr) << "no password file";
  ASSERT_TRUE(engine::WriteFileAtomically(file, std::string(kPassword) + "\n"));
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read | std::filesystem::perms::others_read);
  EXPECT_EQ(pixeltale::CloudProviderFromSettings(preferences, folder), nullptr) << "mode 0644";
  // Replaces the whole mode, which takes away the read bits of group and others set above.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_NE(pixeltale::CloudProviderFromSettings(preferences, folder), nullptr) << "mode 0600";
  // The password file is still acceptable here, which leaves the address as the reason for the
  // refusal.
  preferences.SetString(pixeltale::cloud_settings::kAddress, "file:///etc/");
  EXPECT_EQ(pixeltale::CloudProviderFromSettings(preferences, folder), nullptr) << "not a web address";
}

}  // namespace
