#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "game/services/folder_cloud_provider.h"
#include "game/services/social_manager.h"
#include "game/services/social_services.h"
#include "game/services/webdav_cloud_provider.h"
#include "game/state/user_database.h"
#include "scenes/register_scenes.h"
#include "tests/support/headless_app.h"
#include "tests/support/webdav_server.h"

namespace {

using pixeltale::SocialManager;
using pixeltale::UserDatabase;

constexpr const char* kUser = "ada";
constexpr const char* kPassword = "bench-password";

// The hub on a headless screen, drawn every frame, with the player's progress loaded.
struct Hub {
  Hub() {
    pixeltale::RegisterScenes(app.World());
    UserDatabase::SetDataFolder(app.data.Path());
    UserDatabase::GetUserData() = UserDatabase::CreateDefaultUserData();
    app.World().LoadSceneNow("Main");
    app.platform.SetRendering(true);
    app.Frames(30);
  }
  ~Hub() {
    pixeltale::InstallSocialServices(nullptr);
    UserDatabase::SetDataFolder({});
  }
  bool SignInAndLoad() {
    bool loaded = false;
    SocialManager::Instance().AuthenticateUser([&](bool ok) {
      if (ok) SocialManager::Instance().LoadFromCloud([&](bool) { loaded = true; });
    });
    return app.FramesUntil([&] { return loaded; }, 5000) && SocialManager::Instance().IsSuccess();
  }
  testing_support::HeadlessApp app;
};

// One save of the progress to a WebDAV server on the loopback address and one load back,
// each answered in the frame loop.
void BM_CloudRoundTripWebDav(benchmark::State& state) {
  Hub hub;
  testing_support::WebDavServer server(hub.app.data.Path() + "/served", kUser, kPassword);
  pixeltale::InstallSocialServices(
      std::make_shared<pixeltale::WebDavCloudProvider>(server.Address(), kUser, kPassword, 5));
  if (!server.Running() || !hub.SignInAndLoad()) {
    state.SkipWithError("no WebDAV server to sign in to (is rclone installed?)");
    return;
  }
  auto& social = SocialManager::Instance();
  for (auto _ : state) {
    ++UserDatabase::GetUserData().hint;
    UserDatabase::SaveUserData(true);
    hub.app.FramesUntil([&] { return !social.IsOnSaving(); }, 5000);
    bool loaded = false;
    social.LoadFromCloud([&](bool) { loaded = true; });
    hub.app.FramesUntil([&] { return loaded; }, 5000);
  }
}
BENCHMARK(BM_CloudRoundTripWebDav)->Unit(benchmark::kMillisecond)->UseRealTime();

// A synced folder whose writes take half a second, as a slow server's would.
struct SlowFolder : pixeltale::FolderCloudProvider {
  using FolderCloudProvider::FolderCloudProvider;
  pixeltale::CloudResult Write(const std::string& name, const std::string& text, const std::string& expected) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return FolderCloudProvider::Write(name, text, expected);
  }
};

// One hub frame while a slow cloud write is always in flight (arg 1) or with no cloud at all
// (arg 0): the two should take the same time, since the write runs on its own thread.
void BM_HubFrameDuringSlowCloudWrite(benchmark::State& state) {
  Hub hub;
  bool bWriting = state.range(0) == 1;
  if (bWriting) {
    std::string synced = hub.app.data.Path() + "/synced";
    std::filesystem::create_directories(synced);
    pixeltale::InstallSocialServices(std::make_shared<SlowFolder>(synced, "ada"));
    if (!hub.SignInAndLoad()) {
      state.SkipWithError("the folder provider did not sign in");
      return;
    }
  }
  auto& social = SocialManager::Instance();
  for (auto _ : state) {
    if (bWriting && !social.IsOnSaving()) {
      ++UserDatabase::GetUserData().hint;
      UserDatabase::SaveUserData(true);
    }
    hub.app.Frames(1);
  }
}
BENCHMARK(BM_HubFrameDuringSlowCloudWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
