#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/file_io.h"
#include "engine/core/preferences.h"

namespace {

// A folder of its own under the system's temporary folder, removed afterwards.
struct BenchFolder {
  BenchFolder() : path((std::filesystem::temp_directory_path() / ("pixeltale-bench-" + std::to_string(getpid()))).string()) {
    std::filesystem::create_directories(path);
  }
  ~BenchFolder() { std::filesystem::remove_all(path); }
  std::string path;
};

// One change of a setting in a store of a puzzle player's size (the ten settings, flags and an
// unfinished 20 x 20 board): the file it replaces is kept as the last good copy, then the new
// one is written and renamed into place, each flushed to disk.
void BM_PreferencesSave(benchmark::State& state) {
  BenchFolder folder;
  engine::Preferences prefs(folder.path + "/preferences.json");
  for (const char* key : {"BGM", "SFX", "ControlPad", "ControlPadPos", "ControlPadSpeed", "Magnifying", "LifeMode",
                          "AutoCheck", "AutoFill", "MapColor", "Language", "Intro", "TermsOfService"})
    prefs.SetInt(key, 1);
  prefs.SetString("3001", std::string(400, '0'));
  int value = 0;
  for (auto _ : state) prefs.SetInt("Review", ++value);
  if (prefs.FailedSaves() > 0) state.SkipWithError("a save failed");
}
BENCHMARK(BM_PreferencesSave)->Unit(benchmark::kMicrosecond);

// The same write without keeping a copy first, for comparison.
void BM_AtomicWriteAlone(benchmark::State& state) {
  BenchFolder folder;
  std::string contents(700, 'x');
  for (auto _ : state) engine::WriteFileAtomically(folder.path + "/preferences.json", contents);
}
BENCHMARK(BM_AtomicWriteAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
