#pragma once

#include <optional>
#include <string>

namespace engine {

std::optional<std::string> ReadWholeFile(const std::string& path);
// Writes a temporary file beside the target, flushes it to disk, then renames it over the
// target, so a crash leaves either the old or the new contents, never a mix.
bool WriteFileAtomically(const std::string& path, const std::string& contents);
// Makes copyPath hold what path holds now, replacing copyPath atomically. No file to copy is a
// success that leaves copyPath as it was.
bool KeepCopyOfFile(const std::string& path, const std::string& copyPath);
// Removes the temporary files that interrupted writes of path left behind: those of processes
// that are gone, and any of this process, which writes nothing while it starts.
void RemoveStaleTemporaryFiles(const std::string& path);
bool FileExists(const std::string& path);
bool EnsureDirectory(const std::string& path);

}  // namespace engine
