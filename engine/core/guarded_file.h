#pragma once

#include <functional>
#include <string>

namespace engine {

// A file of the player's that one damaged byte must not cost. Every write is atomic and first
// keeps the file it replaces as "<path>.backup", but only a file known to be whole (read
// completely, or written here): a damaged file never pushes out the copy that stands in for it.
// A file that does not read whole is copied to "<path>.rejected" before anything replaces it.
class GuardedFile {
 public:
  static constexpr const char* kBackupSuffix = ".backup";
  static constexpr const char* kRejectedSuffix = ".rejected";

  // Reads a text into the owner's record and tells whether it used all of it; what it read stays
  // in the record either way. source names the text in log lines.
  using Reader = std::function<bool(const std::string& text, const std::string& source)>;

  explicit GuardedFile(std::string path);

  // Reads the file through read. A file that does not read whole is kept as rejected, then the
  // record is built again: reset, the backup read into it, and what can be read of the file over
  // that, so its newer values win wherever they survived. Also removes the temporary files that
  // interrupted writes left. No file is not an error: the record stays as it is.
  void Load(const Reader& read, const std::function<void()>& reset);
  bool Write(const std::string& contents);

  const std::string& Path() const { return path; }
  std::string BackupPath() const { return path + kBackupSuffix; }
  std::string RejectedPath() const { return path + kRejectedSuffix; }
  // Writes that failed since this object was made.
  int FailedWrites() const { return failedWrites; }

 private:
  void Recover(const std::string* damaged, const Reader& read, const std::function<void()>& reset);

  std::string path;
  bool bWhole = false;
  int failedWrites = 0;
};

}  // namespace engine
