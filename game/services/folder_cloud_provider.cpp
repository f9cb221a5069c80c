/*
 * Keeps each cloud copy as one file in the given folder and derives its version from the text
 * alone. Read hands out that version and Write compares it with a fresh Read before replacing the
 * file, which is how a change from another device is noticed. Expected failures come back as a
 * status with a message.
 */
#include "game/services/folder_cloud_provider.h"

#include <filesystem>
#include <functional>
#include <system_error>

#include "engine/core/file_io.h"
#include "engine/core/limited_read.h"

namespace pixeltale {

namespace {

// Takes the message before the text and version, unlike the field order of CloudResult, so that
// failures can leave the last two out.
CloudResult Answer(CloudResult::Status status, std::string message, std::string text = {}, std::string version = {}) {
  return CloudResult{status, std::move(text), std::move(version), std::move(message)};
}

}  // namespace

FolderCloudProvider::FolderCloudProvider(std::string syncedFolder, std::string player)
    : folder(std::move(syncedFolder)), playerId(std::move(player)) {}

// The text "hello" gives "5-" and its hash. An empty file gives "0-" and a hash, so it still
// differs from the empty version that means no copy. std::hash need only agree within one run of
// the program, so versions are for comparing during a run, not for storing.
std::string FolderCloudProvider::VersionOf(const std::string& text) {
  return std::to_string(text.size()) + "-" + std::to_string(std::hash<std::string>{}(text));
}

std::string FolderCloudProvider::PathOf(const std::string& name) const { return folder + "/" + name; }

CloudResult FolderCloudProvider::SignIn() {
  std::error_code error;
  if (folder.empty() || !std::filesystem::is_directory(folder, error))
    return Answer(CloudResult::Status::Denied, "the cloud folder '" + folder + "' is not a folder");
  if (playerId.empty()) return Answer(CloudResult::Status::Denied, "no player name is set for the cloud folder");
  return Answer(CloudResult::Status::Ok, {}, playerId);
}

CloudResult FolderCloudProvider::Read(const std::string& name) {
  std::string path = PathOf(name);
  if (!engine::FileExists(path)) return Answer(CloudResult::Status::NotFound, "no cloud copy yet");
  engine::LimitedRead read = engine::ReadFileUpTo(path, kCloudTextLimit);
  if (read.status == engine::LimitedRead::Status::TooLarge)
    return Answer(CloudResult::Status::Failed, "the cloud copy is larger than " + engine::ByteCountText(kCloudTextLimit));
  if (!read.Ok()) return Answer(CloudResult::Status::Failed, "the cloud copy could not be read");
  // Computed before the text is moved into the answer.
  std::string version = VersionOf(read.text);
  return Answer(CloudResult::Status::Ok, {}, std::move(read.text), std::move(version));
}

CloudResult FolderCloudProvider::Write(const std::string& name, const std::string& text,
                                       const std::string& expectedVersion) {
  CloudResult current = Read(name);
  // NotFound goes on with an empty version, which matches a caller expecting no copy yet.
  if (!current.Ok() && current.status != CloudResult::Status::NotFound) return current;
  if (current.version != expectedVersion)
    return Answer(CloudResult::Status::Conflict, "the cloud copy changed since it was last read", {}, current.version);
  if (!engine::WriteFileAtomically(PathOf(name), text))
    return Answer(CloudResult::Status::Failed, "the cloud copy could not be written");
  return Answer(CloudResult::Status::Ok, {}, {}, VersionOf(text));
}

}  // namespace pixeltale
