/*
 * Loads and saves a file while keeping a backup of its last whole version. Load hands the text to
 * the owner's reader and turns to Recover when the file is unreadable or damaged. The flag bWhole
 * links the two halves: Load and Write set it, and Write consults it before touching the backup.
 */
#include "engine/core/guarded_file.h"

#include <optional>

#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace engine {

GuardedFile::GuardedFile(std::string filePath) : path(std::move(filePath)) {}

void GuardedFile::Load(const Reader& read, const std::function<void()>& reset) {
  // Stays false through a recovery, so the next Write leaves the backup alone.
  bWhole = false;
  for (const std::string& name : {path, BackupPath(), RejectedPath()}) RemoveStaleTemporaryFiles(name);
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    if (FileExists(path)) {
      Log::Warning(path, " cannot be read");
      // There is no text to keep as rejected or to lay over the backup, hence the null.
      Recover(nullptr, read, reset);
    }
    return;
  }
  if (read(*text, path)) {
    bWhole = true;
    return;
  }
  bool bKept = WriteFileAtomically(RejectedPath(), *text);
  Log::Warning(path, " is damaged; ", bKept ? "it was copied to " + RejectedPath() : "no copy of it could be kept");
  Recover(&*text, read, reset);
}

void GuardedFile::Recover(const std::string* damaged, const Reader& read, const std::function<void()>& reset) {
  reset();
  std::optional<std::string> backup = ReadWholeFile(BackupPath());
  if (backup) {
    bool bBackupWhole = read(*backup, BackupPath());
    Log::Warning(path, ": restored from the last good copy ", BackupPath(), bBackupWhole ? "" : ", itself not whole",
                 damaged ? ", with what could be read of the damaged file over it" : "");
  } else {
    Log::Warning(path, ": no last good copy; ", damaged ? "only what could be read of it is kept" : "defaults kept");
  }
  if (damaged) read(*damaged, path + " (over its last good copy)");
}

bool GuardedFile::Write(const std::string& contents) {
  // Must come before the write, which replaces the contents to be kept. A failed backup is only
  // logged; the save still goes ahead.
  if (bWhole && !KeepCopyOfFile(path, BackupPath())) Log::Warning("no last good copy of ", path, " kept before this save");
  if (!WriteFileAtomically(path, contents)) {
    ++failedWrites;
    return false;
  }
  bWhole = true;
  return true;
}

}  // namespace engine
