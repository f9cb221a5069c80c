/*
 * Turns relative asset names into paths under one root folder and reads them, and picks the folder
 * for the player's data. FullPath decides which names are accepted; Exists and ReadText both go
 * through it and take an empty result as a refusal.
 */
#include "engine/core/resources.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace engine {

namespace {
std::string EnvOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as unset.
  return value && *value ? std::string(value) : fallback;
}

std::string ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // If the link cannot be read, the working directory stands in for the program's folder.
  return ec ? std::string(".") : exe.parent_path().string();
}
}  // namespace

Resources::Resources(std::string rootDir) : root(std::move(rootDir)) {}

std::string Resources::DefaultRoot() { return EnvOr("PIXELTALE_ASSETS", ExecutableDir() + "/assets"); }

std::string Resources::FullPath(const std::string& relative) const {
  std::filesystem::path rel(relative);
  // Joining with an absolute path would drop the root altogether.
  if (rel.is_absolute()) return {};
  // Refuses ".." anywhere, even in "a/../b", which would stay inside.
  for (const auto& part : rel)
    if (part == "..") return {};
  return (std::filesystem::path(root) / rel).string();
}

bool Resources::Exists(const std::string& relative) const {
  std::string full = FullPath(relative);
  return !full.empty() && FileExists(full);
}

std::optional<std::string> Resources::ReadText(const std::string& relative) const {
  std::string full = FullPath(relative);
  if (full.empty()) {
    Log::Warning("resource path leaves the assets folder: ", relative);
    return std::nullopt;
  }
  return ReadWholeFile(full);
}

std::string DefaultPersistentDataPath() {
  // Each result feeds the next fallback, so the order matters; without HOME the path starts at the
  // working directory.
  std::string home = EnvOr("HOME", ".");
  std::string xdg = EnvOr("XDG_DATA_HOME", home + "/.local/share");
  std::string path = EnvOr("PIXELTALE_DATA_DIR", xdg + "/pixeltale");
  // A failure is only logged, and the path is returned all the same.
  if (!EnsureDirectory(path)) Log::Error("cannot create the data folder ", path);
  return path;
}

}  // namespace engine
