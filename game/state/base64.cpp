/*
 * Turns bytes into Base64 text and back, three bytes to four characters, by way of a 24-bit group.
 * Decoding looks characters up in a table built at compile time from the encoder's alphabet, so
 * the two directions agree.
 */
#include "game/state/base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace pixeltale {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotInAlphabet = -1;

constexpr std::array<int, 256> DecodeTable() {
  std::array<int, 256> table{};
  table.fill(kNotInAlphabet);
  // Stops at 64 to leave out the string's closing zero, so a zero byte stays outside the alphabet.
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}
constexpr std::array<int, 256> kDecodeTable = DecodeTable();

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    size_t count = std::min<size_t>(3, bytes.size() - i);
    uint32_t group = 0;
    for (size_t k = 0; k < 3; ++k)
      group = (group << 8) | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    // For the single byte "M" (0x4D) the group is 0x4D0000 and count is 1: indexes 19 and 16 give
    // "TQ", then "==" fills up.
    for (size_t k = 0; k < 4; ++k) text.push_back(k <= count ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : '=');
  }
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  // Empty text passes and decodes to an empty string.
  if (text.size() % 4 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    bool bLastGroup = i + 4 == text.size();
    size_t padding = 0;
    uint32_t group = 0;
    for (size_t k = 0; k < 4; ++k) {
      char c = text[i + k];
      // Padding may only close the last group, and only its last one or two places.
      if (c == '=' && bLastGroup && k >= 2) {
        ++padding;
        // Shifting for padding too keeps the real bytes at the top of the group: "TQ==" ends as
        // 0x4D0000 and yields one byte.
        group <<= 6;
        continue;
      }
      int value = kDecodeTable[static_cast<unsigned char>(c)];
      if (value == kNotInAlphabet || padding > 0) return std::nullopt;
      group = (group << 6) | static_cast<uint32_t>(value);
    }
    for (size_t k = 0; k < 3 - padding; ++k) bytes.push_back(static_cast<char>((group >> (16 - 8 * k)) & 0xFF));
  }
  return bytes;
}

}  // namespace pixeltale
