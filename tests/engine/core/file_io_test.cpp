#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/file_io.h"
#include "tests/support/headless_app.h"

namespace {

pid_t GoneProcess() {
  pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// Only the temporary files of the given file go, and only those no running process may still be
// writing: a writer that is gone, or this process, which writes nothing while it starts.
TEST(FileIoTest, RemovesOnlyTheStaleTemporaryFilesOfTheFile) {
  testing_support::TempDir dir;
  std::string path = dir.Path() + "/prefs.json";
  std::string gone = std::to_string(GoneProcess());
  struct Case {
    std::string name;
    bool bStale;
  } cases[] = {
      {"prefs.json.tmp" + gone, true},
      {"prefs.json.tmp" + std::to_string(getpid()), true},
      {"prefs.json.tmp" + std::to_string(getppid()), false},
      {"prefs.json.tmp" + gone + "x", false},
      {"prefs.json.tmp", false},
      {"prefs.json.backup.tmp" + gone, false},
      {"other.json.tmp" + gone, false},
      {"prefs.json", false},
  };
  for (const Case& c : cases) std::ofstream(dir.Path() + "/" + c.name) << "half";
  engine::RemoveStaleTemporaryFiles(path);
  for (const Case& c : cases) EXPECT_EQ(engine::FileExists(dir.Path() + "/" + c.name), !c.bStale) << c.name;
}

}  // namespace
