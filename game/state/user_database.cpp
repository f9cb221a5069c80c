/*
 * Holds the one progress record in memory and moves it between the guarded file and the cloud
 * save. Loading first settles which folder the record belongs to, then reads over it; saving
 * serializes the record once and uses that text for both targets. A cloud copy is read into a
 * record of its own and merged only when all of it could be read.
 */
#include "game/state/user_database.h"

#include <optional>

#include "engine/core/file_io.h"
#include "engine/core/guarded_file.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/services/cloud_save.h"
#include "game/state/encryption.h"
#include "game/state/image_info_manager.h"
#include "game/state/user_data_default.h"
#include "game/state/user_data_json.h"
#include "game/state/user_data_merge.h"

namespace pixeltale {

bool UserDatabase::bEncryption = true;
int UserDatabase::failedSaves = 0;
int UserDatabase::rejectedCloudCopies = 0;

namespace {

// Empty until first use, because building the default record may need the catalogue of a running
// world.
std::optional<UserData> current;
// The file the record in memory belongs to. Loading another folder's progress starts from a first
// start's record, not from what the last folder's player had.
std::string currentPath;
std::string dataFolder;
UserDatabase::DefaultRecordSource defaultRecordSource;
std::optional<engine::GuardedFile> file;

// A folder set explicitly wins over the world's. With neither, the result is empty, which the
// callers take as having no file.
std::string DataFolder() {
  if (!dataFolder.empty()) return dataFolder;
  return engine::World::HasCurrent() ? engine::World::Current().GetServices().dataPath : std::string();
}

// The guard of the file at the current path; a new path (another folder or world) starts a new
// one, which trusts nothing until it has read or written the file.
engine::GuardedFile* File() {
  std::string path = UserDatabase::FilePath();
  if (path.empty()) return nullptr;
  // The returned pointer is valid until a call with another path replaces the guard.
  if (!file || file->Path() != path) file.emplace(path);
  return &*file;
}

}  // namespace

UserData& UserDatabase::GetUserData() {
  if (!current) {
    current = CreateDefaultUserData();
    // Noted together with the record, so that LoadUserData can tell whether it belongs to the
    // folder now in use.
    currentPath = FilePath();
  }
  return *current;
}

UserData UserDatabase::CreateDefaultUserData() {
  // Asked first, so that a record can be built with neither a world nor a catalogue.
  if (defaultRecordSource) return defaultRecordSource();
  if (!engine::World::HasCurrent()) {
    engine::Log::Warning("user data: no catalogue without a running world; the record lists no pictures");
    return {};
  }
  return pixeltale::CreateDefaultUserData(ImageInfoManager::Instance());
}

std::string UserDatabase::FilePath() {
  std::string folder = DataFolder();
  return folder.empty() ? std::string() : folder + "/" + kFileName;
}

void UserDatabase::SetDataFolder(std::string folder) { dataFolder = std::move(folder); }

void UserDatabase::SetDefaultRecordSource(DefaultRecordSource source) { defaultRecordSource = std::move(source); }

bool UserDatabase::HasUserDataFile() {
  std::string path = FilePath();
  return !path.empty() && engine::FileExists(path);
}

// The cloud gets the text even if the file could not be written, and the callback is handed on
// only when bSaveToCloud is set.
bool UserDatabase::SaveUserData(bool bSaveToCloud, Callback callback) {
  std::string json = WriteUserDataJson(GetUserData());
  bool bWritten = false;
  engine::GuardedFile* target = File();
  // Encrypted in memory and written in one step, so the file never holds the progress in the
  // clear or half-written, whenever the game stops.
  std::optional<std::string> contents = bEncryption ? Encryption::EncryptData(json) : json;
  // The write is reached only with both a target and contents. bWritten stays false on each
  // failing branch, so a failed save is counted once whatever its cause.
  if (!target)
    engine::Log::Error("user data: no data folder; progress not saved");
  else if (!contents)
    engine::Log::Error("user data: encryption failed; the file keeps its previous contents");
  else if (!(bWritten = target->Write(*contents)))
    engine::Log::Error("user data: progress not saved");
  if (!bWritten) ++failedSaves;
  if (bSaveToCloud) CloudSave::Current().SaveToCloud(json, std::move(callback));
  return bWritten;
}

int UserDatabase::FailedSaves() { return failedSaves; }

int UserDatabase::RejectedCloudCopies() { return rejectedCloudCopies; }

void UserDatabase::LoadUserData() {
  std::string path = FilePath();
  // Compared before currentPath is updated; the other way round, a change of folder would go
  // unnoticed and the last player's progress would stay in memory.
  if (current && currentPath != path) current = CreateDefaultUserData();
  currentPath = path;
  UserData& data = GetUserData();
  engine::GuardedFile* source = File();
  if (!source || !engine::FileExists(source->Path()))
    engine::Log::Message("user data: no file yet; starting from the defaults");
  if (!source) return;
  // The reader may have copied some values before it returns false; the second callback is there
  // to put the record back to the defaults. Both write through the reference to the current
  // record.
  source->Load(
      [&data](const std::string& contents, const std::string& name) {
        std::optional<std::string> json = bEncryption ? Encryption::DecryptData(contents) : contents;
        if (!json) {
          engine::Log::Warning("user data: ", name, " does not decrypt");
          return false;
        }
        return ReadUserDataJson(*json, data, name);
      },
      [&data] { data = CreateDefaultUserData(); });
}

void UserDatabase::SetData(const std::string& cloudData) {
  if (cloudData.empty()) {
    CloudSave::Current().FinishLoad(true);
    return;
  }
  // Starting from the defaults gives the reader the pictures and tile counts it needs, and a
  // failure halfway cannot touch the local record.
  UserData cloud = CreateDefaultUserData();
  if (!ReadUserDataJson(cloudData, cloud, "cloud save")) {
    engine::Log::Warning("cloud save not merged; the local record is unchanged");
    ++rejectedCloudCopies;
    CloudSave::Current().FinishLoad(false);
    return;
  }
  MergeUserData(GetUserData(), cloud);
  CloudSave::Current().FinishLoad(true);
  // False keeps the merged record from going straight back to the cloud. The result reported above
  // is that of the merge, not of this write.
  SaveUserData(false);
}

}  // namespace pixeltale
