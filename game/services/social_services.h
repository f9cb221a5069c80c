#pragma once

#include <memory>

namespace engine {
class Preferences;
}

namespace pixeltale {

class CloudProvider;

// Settings that choose the cloud copy's place; absent means guest play.
namespace cloud_settings {
inline constexpr const char* kFolder = "CloudFolder";
inline constexpr const char* kPlayer = "CloudPlayer";
inline constexpr const char* kDefaultPlayer = "player";
}  // namespace cloud_settings

// The provider the settings name, or none.
std::shared_ptr<CloudProvider> CloudProviderFromSettings(const engine::Preferences& preferences);
// Puts the sign-in and the cloud save through SocialManager with the given provider; none
// brings back the guest services that report "not available".
void InstallSocialServices(std::shared_ptr<CloudProvider> provider);

}  // namespace pixeltale
