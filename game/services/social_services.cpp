#include "game/services/social_services.h"

#include "engine/core/preferences.h"
#include "game/services/cloud_save.h"
#include "game/services/folder_cloud_provider.h"
#include "game/services/sign_in.h"
#include "game/services/social_manager.h"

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

SocialBridge bridge;

}  // namespace

std::shared_ptr<CloudProvider> CloudProviderFromSettings(const engine::Preferences& preferences) {
  std::string folder = preferences.GetString(cloud_settings::kFolder);
  if (folder.empty()) return nullptr;
  std::string player = preferences.GetString(cloud_settings::kPlayer, cloud_settings::kDefaultPlayer);
  return std::make_shared<FolderCloudProvider>(folder, player);
}

void InstallSocialServices(std::shared_ptr<CloudProvider> provider) {
  bool bAvailable = provider != nullptr;
  SocialManager::SetProvider(std::move(provider));
  SignIn::Install(bAvailable ? &bridge : nullptr);
  CloudSave::Install(bAvailable ? &bridge : nullptr);
}

}  // namespace pixeltale
