/*
 * Takes one codepoint off the unread bytes per call and returns false once none are left.
 */
#include "engine/render/text/utf8.h"

namespace engine {

bool Utf8Reader::Next(char32_t& codepoint) {
  if (at >= bytes.size()) return false;
  auto lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) {
    codepoint = lead;
    ++at;
    return true;
  }
  int length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  char32_t value = length == 4 ? lead & 0x07 : length == 3 ? lead & 0x0F : lead & 0x1F;
  // Checked before the loop so a sequence cut off by the end of the text is never read past it.
  bool bValid = length > 0 && at + length <= bytes.size();
  // Each further byte adds six bits: E3 81 82 goes from 0x3 to 0xC1 to 0x3042.
  for (int k = 1; bValid && k < length; ++k) {
    auto next = static_cast<unsigned char>(bytes[at + k]);
    bValid = (next & 0xC0) == 0x80;
    value = (value << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  bValid = bValid && value >= kSmallest[length] && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
  if (!bValid) {
    codepoint = 0xFFFD;
    // Skips the lead alone, so E3 followed by 'A' still yields the 'A'.
    ++at;
    return true;
  }
  codepoint = value;
  at += length;
  return true;
}

}  // namespace engine
