/*
 * Turns the player's choice of cloud place into stored settings and back. The address, user and
 * folder live in the preferences, while the password goes to a file of its own. The place itself
 * is not stored: StoredCloudChoice derives it from which settings are filled, so StoreCloudChoice
 * has to delete those of the place not chosen.
 */
#include "game/services/cloud_choice.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "game/services/social_services.h"
#ifdef PIXELTALE_WEBDAV
#include "game/services/webdav_cloud_provider.h"
#endif

namespace pixeltale {

bool CanChooseCloudPlace() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return true;
#endif
}

bool CanUseCloudServer() {
#ifdef PIXELTALE_WEBDAV
  return true;
#else
  return false;
#endif
}

CloudChoice StoredCloudChoice(const engine::Preferences& preferences) {
  // The place stays None unless a setting below decides it. With both an address and a folder
  // stored, a build with WebDAV gives Server and one without gives Folder.
  CloudChoice choice;
  choice.folder = preferences.GetString(cloud_settings::kFolder);
  choice.address = preferences.GetString(cloud_settings::kAddress);
  choice.user = preferences.GetString(cloud_settings::kUser);
  // The same order as the provider is chosen in: an address wins over a folder.
  if (!choice.address.empty() && CanUseCloudServer())
    choice.place = CloudChoice::Place::Server;
  else if (!choice.folder.empty())
    choice.place = CloudChoice::Place::Folder;
  return choice;
}

// Answers the first problem found: a server with a valid address but neither user nor password
// gives NoUser. A stored server choice carries no password, so it cannot pass until one is
// entered.
CloudChoiceProblem CheckCloudChoice(const CloudChoice& choice) {
  switch (choice.place) {
    case CloudChoice::Place::None: return CloudChoiceProblem::None;
    case CloudChoice::Place::Folder: {
      if (choice.folder.empty()) return CloudChoiceProblem::NoFolder;
      // With an error code, is_directory answers false instead of throwing, so a path that cannot
      // be examined counts as FolderMissing.
      std::error_code error;
      return std::filesystem::is_directory(choice.folder, error) ? CloudChoiceProblem::None
                                                                 : CloudChoiceProblem::FolderMissing;
    }
    case CloudChoice::Place::Server:
#ifdef PIXELTALE_WEBDAV
      if (!WebDavCloudProvider::IsWebAddress(choice.address)) return CloudChoiceProblem::NotWebAddress;
#else
      return CloudChoiceProblem::NotWebAddress;
#endif
      if (choice.user.empty()) return CloudChoiceProblem::NoUser;
      if (choice.password.empty()) return CloudChoiceProblem::NoPassword;
      return CloudChoiceProblem::None;
  }
  return CloudChoiceProblem::None;
}

bool StoreCloudChoice(engine::Preferences& preferences, const std::string& dataFolder, const CloudChoice& choice) {
  std::string passwordPath = dataFolder + "/" + cloud_settings::kPasswordFile;
  if (choice.place == CloudChoice::Place::Server) {
    // Written first: settings that name a server whose password is missing would sign in to
    // nothing at every start.
    if (!engine::WriteFileAtomically(passwordPath, choice.password + "\n")) {
      engine::Log::Warning("cloud: the password file could not be written; the cloud settings are unchanged");
      return false;
    }
    preferences.SetString(cloud_settings::kAddress, choice.address);
    preferences.SetString(cloud_settings::kUser, choice.user);
    preferences.DeleteKey(cloud_settings::kFolder);
  } else {
    std::remove(passwordPath.c_str());
    // A leftover address would win over the new folder at the next read.
    preferences.DeleteKey(cloud_settings::kAddress);
    preferences.DeleteKey(cloud_settings::kUser);
    if (choice.place == CloudChoice::Place::Folder)
      preferences.SetString(cloud_settings::kFolder, choice.folder);
    else
      preferences.DeleteKey(cloud_settings::kFolder);
  }
  return true;
}

}  // namespace pixeltale
