#include "engine/core/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr const char* kTemporaryInfix = ".tmp";

std::string TemporaryPath(const std::string& path) { return path + kTemporaryInfix + std::to_string(getpid()); }

// The writer's process id from a temporary file's name, or 0 when the name is not one of path's.
pid_t TemporaryFileWriter(const std::string& name, const std::string& targetName) {
  std::string prefix = targetName + kTemporaryInfix;
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
  pid_t pid = 0;
  for (size_t i = prefix.size(); i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9' || pid > 100000000) return 0;
    pid = pid * 10 + (name[i] - '0');
  }
  return pid;
}

bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // In blocks: copying the stream buffer goes a character at a time, which in the browser build
  // took most of the time spent loading the sounds.
  std::string contents;
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0) contents.append(block, static_cast<size_t>(in.gcount()));
  return contents;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool EnsureDirectory(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return std::filesystem::is_directory(path, ec);
}

bool WriteFileAtomically(const std::string& path, const std::string& contents) {
  std::filesystem::path target(path);
  if (target.has_parent_path()) EnsureDirectory(target.parent_path().string());
  std::string temp = TemporaryPath(path);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    Log::Error("cannot write ", temp);
    return false;
  }
  const char* data = contents.data();
  size_t left = contents.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n <= 0) {
      ::close(fd);
      ::unlink(temp.c_str());
      Log::Error("short write to ", temp);
      return false;
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  bool ok = ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    Log::Error("cannot replace ", path);
    return false;
  }
  // Make the rename itself durable.
  std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
  int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

bool KeepCopyOfFile(const std::string& path, const std::string& copyPath) {
  // A hard link copies nothing: the writes replace files by renaming, never change one in place,
  // so the linked file keeps the old contents.
  std::string temp = TemporaryPath(copyPath);
  ::unlink(temp.c_str());
  if (::link(path.c_str(), temp.c_str()) == 0) {
    bool ok = ::rename(temp.c_str(), copyPath.c_str()) == 0;
    ::unlink(temp.c_str());  // still there when both names already were the same file
    if (!ok) Log::Error("cannot keep a copy of ", path, " as ", copyPath);
    return ok;
  }
  if (errno == ENOENT) return true;
  std::optional<std::string> contents = ReadWholeFile(path);
  return contents && WriteFileAtomically(copyPath, *contents);
}

void RemoveStaleTemporaryFiles(const std::string& path) {
  std::filesystem::path target(path);
  std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::string targetName = target.filename().string();
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    pid_t writer = TemporaryFileWriter(it->path().filename().string(), targetName);
    if (writer <= 0 || (writer != getpid() && IsRunning(writer))) continue;
    std::error_code removeError;
    if (std::filesystem::remove(it->path(), removeError))
      Log::Message("removed ", it->path().string(), ", left by an interrupted save");
  }
}

}  // namespace engine
