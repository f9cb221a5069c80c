/*
 * Shared set-up for the fuzz harnesses: a muted log, a scratch folder per process and a small
 * default record. The folder and the record are built on first use and kept for later inputs.
 */
#include "tests/fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "game/state/user_data_default.h"

namespace fuzz_support {

void SilenceLog() {
  engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
}

const std::string& ScratchFolder() {
  static const std::string folder = [] {
    std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::filesystem::path path = base / ("pixeltale-fuzz-" + std::to_string(::getpid()));
    // A process id can be reused, so a leftover folder of that name is emptied first.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path.string();
  }();
  // Registered after `folder` is constructed, so the handler runs before that string is destroyed.
  static const bool bRemovedAtExit = std::atexit([] { std::filesystem::remove_all(ScratchFolder()); }) == 0;
  (void)bRemovedAtExit;
  return folder;
}

void ClearScratchFolder() {
  for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder())) std::filesystem::remove_all(entry);
}

const pixeltale::UserData& SmallDefaultRecord() {
  static const pixeltale::UserData record = pixeltale::CreateDefaultUserData(
      {{1001, 1, 1}, {1002, 1, 1}, {1003, 2, 1}}, {{pixeltale::kFirstStoryPictureKey, 5, 5}, {10002, 2, 2}});
  return record;
}

}  // namespace fuzz_support
