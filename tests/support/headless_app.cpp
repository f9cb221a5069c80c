/*
 * Gives each test a scratch folder and starts a headless application on it, or on a folder the
 * caller names.
 */
#include "tests/support/headless_app.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace testing_support {

TempDir::TempDir() {
  // The process id separates test programs running side by side, the counter separates folders
  // within one process.
  static std::atomic<int> counter{0};
  auto base = std::filesystem::temp_directory_path() /
              ("pixeltale-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  path = base.string();
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path, ec);
}

HeadlessApp::HeadlessApp(engine::HeadlessConfig config, const std::string& dataFolder)
    : platform(config),
      app(platform, dataFolder.empty() ? data.Path() : dataFolder, std::string(PIXELTALE_SOURCE_DIR) + "/assets") {}

}  // namespace testing_support
