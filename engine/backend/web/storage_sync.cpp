/*
 * Decides when the data folder needs copying to the browser's storage, by comparing a textual
 * fingerprint of its files with the one last taken. Mounted sets the starting point, FrameEnded
 * asks for a copy by returning true, and CopyEnded must follow before it asks again.
 */
#include "engine/backend/web/storage_sync.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/log.h"

namespace engine {

// One sorted line per regular file: path, size, inode and modification time. A folder that cannot
// be opened gives an empty string.
std::string FolderState(const std::string& folder) {
  std::vector<std::string> entries;
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    struct stat info {};
    if (::stat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    entries.push_back(it->path().string() + ' ' + std::to_string(info.st_size) + ' ' + std::to_string(info.st_ino) +
                      ' ' + std::to_string(info.st_mtim.tv_sec) + '.' + std::to_string(info.st_mtim.tv_nsec));
  }
  // Directory order is not promised to be stable.
  std::sort(entries.begin(), entries.end());
  std::string state;
  for (const auto& entry : entries) state += entry + '\n';
  return state;
}

StorageSync::StorageSync(std::string dataFolder) : folder(std::move(dataFolder)) {}

bool StorageSync::Mounted(bool bOk) {
  bMounted = true;
  copiedState = FolderState(folder);
  if (bOk) return false;
  Log::Warning("the browser's storage is not available: progress lives until the page closes");
  return Failed();
}

bool StorageSync::FrameEnded() {
  if (!bMounted || bCopying) return false;
  std::string state = FolderState(folder);
  if (state == copiedState) return false;
  // Recorded as the copy starts, so a file changed while it runs differs at the next check and
  // brings another copy.
  copiedState = std::move(state);
  bCopying = true;
  return true;
}

bool StorageSync::CopyEnded(bool bOk) {
  bCopying = false;
  if (bOk) return false;
  Log::Warning("the browser did not keep the latest progress (storage full or refused)");
  return Failed();
}

// True only for the first failure, so the player is told once.
bool StorageSync::Failed() {
  if (bTold) return false;
  bTold = true;
  return true;
}

}  // namespace engine
