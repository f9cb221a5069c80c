#pragma once

#include <string>

namespace engine {
class Preferences;
}

namespace pixeltale {

// Where the player keeps the cloud copy of their progress, as the options panel edits it.
struct CloudChoice {
  enum class Place { None, Folder, Server };
  Place place = Place::None;
  std::string folder;
  std::string address;
  std::string user;
  std::string password;  // only ever held while being entered, never read back from storage
};

enum class CloudChoiceProblem { None, NoFolder, FolderMissing, NotWebAddress, NoUser, NoPassword };

// Whether this build can keep a cloud copy at all (the browser build keeps none).
bool CanChooseCloudPlace();
// Whether a WebDAV server is among the places this build offers.
bool CanUseCloudServer();

// The stored choice, without the password.
CloudChoice StoredCloudChoice(const engine::Preferences& preferences);
// What keeps the choice from being used; a folder must already exist.
CloudChoiceProblem CheckCloudChoice(const CloudChoice& choice);
// Stores the choice in the preferences and, for a server, the password in its file beside them
// (readable by its owner only). Place::None forgets every setting and the
// password. False, with the old settings kept, when the password cannot be written.
bool StoreCloudChoice(engine::Preferences& preferences, const std::string& dataFolder, const CloudChoice& choice);

}  // namespace pixeltale
