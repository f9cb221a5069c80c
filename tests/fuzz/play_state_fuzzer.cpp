// The play-state string of an unfinished board: the first byte picks the tile side, the rest is
// the stored text. Whatever decodes must encode back to the same text.
#include <cstdlib>

#include "game/puzzle/play_state.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int side = data[0] % 31;  // 0 as well: a side the catalogue would never give
  const std::string text = fuzz_support::Text(data + 1, size - 1);
  auto board = pixeltale::DecodePlayState(text, side);
  if (board && pixeltale::EncodePlayState(*board) != text) std::abort();
  return 0;
}
