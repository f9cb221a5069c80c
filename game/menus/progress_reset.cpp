/*
 * Swaps the shared user record for a default one, but not before the old progress file has been
 * copied. ResetProgress asks ResetUserData for the merged record, writes it over the one
 * UserDatabase holds and then saves it. The award counts live in the preferences, apart from that
 * record, so they are deleted separately.
 */
#include "game/menus/progress_reset.h"

#include <optional>
#include <string>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "game/state/preference_keys.h"
#include "game/state/user_database.h"

namespace pixeltale {

UserData ResetUserData(const UserData& current, UserData fresh) {
  fresh.bEnding = current.bEnding;
  fresh.bEnding2 = current.bEnding2;
  fresh.hint = current.hint;
  return fresh;
}

bool ResetProgress(engine::Preferences& preferences) {
  std::string path = UserDatabase::FilePath();
  // With no path or no file yet there is nothing to back up, and the reset goes ahead without a
  // copy.
  if (!path.empty() && engine::FileExists(path)) {
    std::optional<std::string> contents = engine::ReadWholeFile(path);
    std::string backup = path + kUserDataBackupSuffix;
    if (!contents || !engine::WriteFileAtomically(backup, *contents)) {
      engine::Log::Error("reset: the progress file could not be copied to ", backup, "; nothing was reset");
      return false;
    }
  }
  UserData& data = UserDatabase::GetUserData();
  data = ResetUserData(data, UserDatabase::CreateDefaultUserData());
  UserDatabase::SaveUserData(true);
  for (const char* key : {prefs::kClearCount10, prefs::kClearCount15, prefs::kClearCount20}) preferences.DeleteKey(key);
  engine::Log::Message("reset: progress reset; the previous file is kept as ", path, kUserDataBackupSuffix);
  return true;
}

}  // namespace pixeltale
