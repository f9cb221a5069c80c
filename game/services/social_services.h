#pragma once

#include <memory>
#include <string>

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
// A WebDAV server's folder and the user name; the password is in kPasswordFile beside the
// preferences, a file only its owner may read.
inline constexpr const char* kAddress = "CloudAddress";
inline constexpr const char* kUser = "CloudUser";
inline constexpr const char* kPasswordFile = "CloudPassword";
}  // namespace cloud_settings

// The provider the settings name, or none: a WebDAV address first, then a folder. `dataFolder`
// holds the preferences and the password file.
std::shared_ptr<CloudProvider> CloudProviderFromSettings(const engine::Preferences& preferences,
                                                         const std::string& dataFolder);
// Puts the sign-in and the cloud save through SocialManager with the given provider; none
// brings back the guest services that report "not available".
void InstallSocialServices(std::shared_ptr<CloudProvider> provider);

}  // namespace pixeltale
