#include "game/state/user_database.h"

#include <optional>

#include "engine/core/file_io.h"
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

namespace {

std::optional<UserData> current;
std::string dataFolder;
UserDatabase::DefaultRecordSource defaultRecordSource;

std::string DataFolder() {
  if (!dataFolder.empty()) return dataFolder;
  return engine::World::HasCurrent() ? engine::World::Current().GetServices().dataPath : std::string();
}

// Keeps a copy of a file the load could not fully use; the next save would otherwise replace it.
void KeepRejectedFile(const std::string& path, const std::string& contents) {
  std::string copy = path + UserDatabase::kRejectedSuffix;
  if (engine::WriteFileAtomically(copy, contents))
    engine::Log::Warning("user data: the unread file was copied to ", copy);
}

}  // namespace

UserData& UserDatabase::GetUserData() {
  if (!current) current = CreateDefaultUserData();
  return *current;
}

UserData UserDatabase::CreateDefaultUserData() {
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

bool UserDatabase::SaveUserData(bool bSaveToCloud, Callback callback) {
  std::string json = WriteUserDataJson(GetUserData());
  bool bWritten = false;
  std::string path = FilePath();
  // Encrypted in memory and written in one step, so the file never holds the progress in the
  // clear or half-written, whenever the game stops.
  std::optional<std::string> contents = bEncryption ? Encryption::EncryptData(json) : json;
  if (path.empty())
    engine::Log::Error("user data: no data folder; progress not saved");
  else if (!contents)
    engine::Log::Error("user data: encryption failed; the file keeps its previous contents");
  else
    bWritten = engine::WriteFileAtomically(path, *contents);
  if (bSaveToCloud) CloudSave::Current().SaveToCloud(json, std::move(callback));
  return bWritten;
}

void UserDatabase::LoadUserData() {
  UserData& data = GetUserData();
  std::string path = FilePath();
  if (path.empty() || !engine::FileExists(path)) {
    engine::Log::Message("user data: no file yet; starting from the defaults");
    return;
  }
  std::optional<std::string> contents = engine::ReadWholeFile(path);
  if (!contents) {
    engine::Log::Warning("user data: ", path, " cannot be read; keeping the defaults");
    return;
  }
  std::optional<std::string> json = bEncryption ? Encryption::DecryptData(*contents) : contents;
  if (!json) {
    engine::Log::Warning("user data: ", path, " does not decrypt; keeping the defaults");
    KeepRejectedFile(path, *contents);
    return;
  }
  if (!ReadUserDataJson(*json, data, "user data file")) {
    engine::Log::Warning("user data: what was read before that stays; the rest keeps its defaults");
    KeepRejectedFile(path, *contents);
  }
}

void UserDatabase::SetData(const std::string& cloudData) {
  if (cloudData.empty()) {
    CloudSave::Current().FinishLoad(true);
    return;
  }
  UserData cloud = CreateDefaultUserData();
  if (!ReadUserDataJson(cloudData, cloud, "cloud save")) {
    engine::Log::Warning("cloud save not merged; the local record is unchanged");
    CloudSave::Current().FinishLoad(false);
    return;
  }
  MergeUserData(GetUserData(), cloud);
  CloudSave::Current().FinishLoad(true);
  SaveUserData(false);
}

}  // namespace pixeltale
