#pragma once

#include <string>

#include "game/services/cloud_provider.h"

namespace pixeltale {

// Keeps the cloud copy as a file in a folder that a sync client already keeps in step with
// the player's other devices.
class FolderCloudProvider : public CloudProvider {
 public:
  FolderCloudProvider(std::string folder, std::string playerId);

  CloudResult SignIn() override;
  CloudResult Read(const std::string& name) override;
  CloudResult Write(const std::string& name, const std::string& text, const std::string& expectedVersion) override;

  // The version of a copy's text, as Read reports it.
  static std::string VersionOf(const std::string& text);

 private:
  std::string PathOf(const std::string& name) const;

  std::string folder;
  std::string playerId;
};

}  // namespace pixeltale
