// The preferences file, loaded as the game loads it at start-up (damaged files included). The
// settings read must survive being saved and loaded again.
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
  loaded.SetInt("fuzz.saved", 1);  // every change saves the whole store
  read["fuzz.saved"] = 1;
  if (engine::Preferences(path).All() != read) std::abort();
  return 0;
}
