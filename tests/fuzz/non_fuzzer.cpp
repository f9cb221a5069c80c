// The .non puzzle text the solver tool reads.
#include "game/puzzle/solver/non_format.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pixeltale::ReadNonText(fuzz_support::Text(data, size));
  return 0;
}
