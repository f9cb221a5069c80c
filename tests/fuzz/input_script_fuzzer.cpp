// The headless runner's input scripts.
#include "app/input_script.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pixeltale::ParseInputScript(fuzz_support::Text(data, size));
  return 0;
}
