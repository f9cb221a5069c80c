/*
 * Chooses the cloud provider from the stored settings and puts SocialManager behind the sign-in
 * and cloud-save interfaces. CloudProviderFromSettings produces a provider or null, and
 * InstallSocialServices takes that result, gives it to SocialManager and registers one bridge
 * object under both interfaces, or null under both. The bridge keeps no state of its own: a call
 * through either interface goes on to SocialManager, and callbacks are moved along with it.
 */
#include "game/services/social_services.h"

#include <sys/stat.h>

#include <optional>

#include "engine/core/limited_read.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "game/services/cloud_save.h"
#include "game/services/folder_cloud_provider.h"
#include "game/services/sign_in.h"
#include "game/services/social_manager.h"
#ifdef PIXELTALE_WEBDAV
#include "game/services/webdav_cloud_provider.h"
#endif

namespace pixeltale {

namespace {

// The menus' and the user-data store's view of SocialManager.
class SocialBridge : public SignIn, public CloudSave {
 public:
  bool IsAvailable() const override { return SocialManager::HasProvider(); }
  bool IsAuthenticated() const override { return SocialManager::Instance().IsAuthenticated(); }
  void AuthenticateUser(SignIn::Callback callback) override {
    SocialManager::Instance().AuthenticateUser(std::move(callback));
  }
  void LoadFromCloud(SignIn::Callback callback) override {
    SocialManager::Instance().LoadFromCloud(std::move(callback));
  }
  void SaveToCloud(const std::string& data, CloudSave::Callback callback) override {
    SocialManager::Instance().SaveToCloud(data, std::move(callback));
  }
  void FinishLoad(bool bSuccess) override { SocialManager::Instance().FinishLoad(bSuccess); }
};

// One object with static lifetime stands behind both interfaces, so the raw pointers passed to
// Install do not dangle while the game runs.
SocialBridge bridge;

// The password file's first line. A file that others may read is refused, so that the
// password is never kept where it is open to them.
[[maybe_unused]] std::optional<std::string> ReadPasswordFile(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    engine::Log::Warning("cloud: no password file beside the preferences; playing as guest");
    return std::nullopt;
  }
  // One permission bit for group or others is enough to refuse: mode 0640 leaves 0040 after the
  // mask, while 0600 leaves 0.
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    engine::Log::Warning("cloud: the password file may be read by others (its mode must be 0600); playing as guest");
    return std::nullopt;
  }
  engine::LimitedRead read = engine::ReadFileUpTo(path, 4096);
  if (!read.Ok()) {
    engine::Log::Warning("cloud: the password file could not be read; playing as guest");
    return std::nullopt;
  }
  // Cuts at the first CR or LF, so "abc\r\n" gives "abc". Without a line break find_first_of
  // returns npos and substr keeps the whole text.
  std::string line = read.text.substr(0, read.text.find_first_of("\r\n"));
  return line;
}

}  // namespace

// A non-empty address settles the choice: if it is malformed or its password cannot be had, the
// result is null and the folder setting is not tried. Builds without PIXELTALE_WEBDAV never look
// at the address.
std::shared_ptr<CloudProvider> CloudProviderFromSettings(const engine::Preferences& preferences,
                                                         const std::string& dataFolder) {
#ifdef PIXELTALE_WEBDAV
  std::string address = preferences.GetString(cloud_settings::kAddress);
  if (!address.empty()) {
    if (!WebDavCloudProvider::IsWebAddress(address)) {
      engine::Log::Warning("cloud: the address setting is not an http or https address; playing as guest");
      return nullptr;
    }
    std::optional<std::string> password = ReadPasswordFile(dataFolder + "/" + cloud_settings::kPasswordFile);
    if (!password) return nullptr;
    return std::make_shared<WebDavCloudProvider>(address, preferences.GetString(cloud_settings::kUser), *password);
  }
#endif
  std::string folder = preferences.GetString(cloud_settings::kFolder);
  if (folder.empty()) return nullptr;
  std::string player = preferences.GetString(cloud_settings::kPlayer, cloud_settings::kDefaultPlayer);
  return std::make_shared<FolderCloudProvider>(folder, player);
}

void InstallSocialServices(std::shared_ptr<CloudProvider> provider) {
  // Noted before the move below, which leaves `provider` null.
  bool bAvailable = provider != nullptr;
  SocialManager::SetProvider(std::move(provider));
  SignIn::Install(bAvailable ? &bridge : nullptr);
  CloudSave::Install(bAvailable ? &bridge : nullptr);
}

}  // namespace pixeltale
