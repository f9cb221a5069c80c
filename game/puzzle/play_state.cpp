/*
 * Turns a board into a flat digit string and back, with a key to store it under. Both directions
 * must walk x outside and y inside, or a restored board comes out transposed.
 */
#include "game/puzzle/play_state.h"

namespace pixeltale {

std::string PlayStateKey(int pictureKey, int tile, bool bTiled) {
  return bTiled ? std::to_string(pictureKey) + "_" + std::to_string(tile) : std::to_string(pictureKey);
}

std::string EncodePlayState(const CellGrid<int>& codes) {
  std::string text;
  text.reserve(static_cast<size_t>(codes.Width()) * codes.Height());
  for (int x = 0; x < codes.Width(); ++x)
    for (int y = 0; y < codes.Height(); ++y) text += static_cast<char>('0' + codes.At(x, y));
  return text;
}

std::optional<CellGrid<int>> DecodePlayState(const std::string& text, int size) {
  // Checked before any indexing, so the loops below can't run past the text; size 10 needs exactly
  // 100 characters.
  if (size <= 0 || text.size() != static_cast<size_t>(size) * size) return std::nullopt;
  CellGrid<int> codes(size, size, 0);
  for (int x = 0; x < size; ++x)
    for (int y = 0; y < size; ++y) {
      char c = text[static_cast<size_t>(x) * size + y];
      if (c < '0' || c > '3') return std::nullopt;
      codes.Set(x, y, c - '0');
    }
  return codes;
}

}  // namespace pixeltale
