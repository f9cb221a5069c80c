// The normal award list: any document, then the threshold walk over every category.
#include <climits>

#include "game/state/normal_award_list.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto awards = pixeltale::ParseNormalAwardList(fuzz_support::Text(data, size));
  for (const char* category : {"10", "15", "20", ""})
    for (int prev : {-1, 0, 9, INT_MAX - 1})
      for (int cleared : {0, 10, INT_MAX}) pixeltale::ReachesNewNormalAward(awards, category, prev, cleared);
  return 0;
}
