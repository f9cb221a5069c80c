#pragma once

#include <functional>
#include <string>

#include "engine/core/guarded_file.h"
#include "game/state/user_data.h"

namespace pixeltale {

// The static store of the player's progress: one record in memory, kept in the encrypted file
// "UserData.json" of the data folder and, on request, sent to the cloud as plain JSON.
class UserDatabase {
 public:
  using Callback = std::function<void(bool bSuccess)>;
  using DefaultRecordSource = std::function<UserData()>;

  static constexpr const char* kFileName = "UserData.json";
  // An unreadable file is kept here before the next save replaces it.
  static constexpr const char* kRejectedSuffix = engine::GuardedFile::kRejectedSuffix;
  // The last file known to be whole, which stands in for one that does not read.
  static constexpr const char* kBackupSuffix = engine::GuardedFile::kBackupSuffix;

  // Whether the file is encrypted; a plain file is kept only for development.
  static bool bEncryption;

  // The current record; a default one is built from the catalogue on first use.
  static UserData& GetUserData();
  // A fresh record of a first start, for example for a progress reset.
  static UserData CreateDefaultUserData();

  // Writes the file atomically (the old one stays whole if this fails) and, if asked, hands the
  // plain text and the callback to the cloud save. Returns whether the file was written.
  static bool SaveUserData(bool bSaveToCloud, Callback callback = {});
  // Saves that could not be written since the program started.
  static int FailedSaves();
  // Cloud copies handed over since the program started that could not be read and were left
  // unmerged.
  static int RejectedCloudCopies();
  // Reads the file into the current record. A record that belongs to another folder (another
  // player's) is first replaced by a first start's, so a folder without a file starts from the
  // defaults, while the same folder without a file keeps the record in memory. A file that could
  // not be read completely is copied aside so the next save does not erase it; then the record
  // is the last good copy with what could be read of the file over it (without a copy: the
  // defaults under it).
  static void LoadUserData();
  // Merges a loaded cloud save into the current record and reports the result to the cloud save.
  // Empty text is a success that changes nothing; text that does not parse completely changes
  // nothing and is a failure.
  static void SetData(const std::string& cloudData);
  static bool HasUserDataFile();

  static std::string FilePath();
  // Where the file lives; empty means the running world's data folder.
  static void SetDataFolder(std::string folder);
  // Where default records come from; empty means the catalogue manager.
  static void SetDefaultRecordSource(DefaultRecordSource source);

 private:
  static int failedSaves;
  static int rejectedCloudCopies;
};

}  // namespace pixeltale
