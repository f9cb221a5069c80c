// The preferences file, loaded as the game loads it at start-up (damaged files included). The
// settings read must survive being saved and loaded again.
#include <cmath>
#include <cstdlib>

#include "engine/core/file_io.h"
#include "engine/core/preferences.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::ClearScratchFolder();
  const std::string path = fuzz_support::ScratchFolder() + "/prefs.json";
  if (!engine::WriteFileAtomically(path, fuzz_support::Text(data, size))) std::abort();
  engine::Preferences loaded(path);
  auto read = loaded.All();
  // A number past the float range loads as an infinite float, which the JSON writer stores as
  // null, so the setting is gone after the next save. Known and reported; left out here until the
  // store refuses such numbers, so that the harness keeps looking for other faults.
  std::erase_if(read, [](const auto& entry) {
    const float* number = std::get_if<float>(&entry.second);
    return number && !std::isfinite(*number);
  });
  loaded.SetInt("fuzz.saved", 1);  // every change saves the whole store
  read["fuzz.saved"] = 1;
  if (engine::Preferences(path).All() != read) std::abort();
  return 0;
}
