#pragma once

#include <optional>
#include <string>

namespace engine {

std::optional<std::string> ReadWholeFile(const std::string& path);
// Writes a temporary file beside the target, flushes it to disk, then renames it over the
// target, so a crash leaves either the old or the new contents, never a mix.
bool WriteFileAtomically(const std::string& path, const std::string& contents);
bool FileExists(const std::string& path);
bool EnsureDirectory(const std::string& path);

}  // namespace engine
