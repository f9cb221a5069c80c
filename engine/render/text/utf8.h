#pragma once

#include <string>
#include <string_view>

namespace engine {

// Reads codepoints from UTF-8. A byte that does not start a well-formed sequence reads as
// U+FFFD and the reader moves on by one byte, so broken text still shows where it broke.
class Utf8Reader {
 public:
  explicit Utf8Reader(std::string_view text) : bytes(text) {}
  // The reader only views its text, so a temporary string would be gone before the first read.
  explicit Utf8Reader(std::string&&) = delete;
  bool Next(char32_t& codepoint);

 private:
  std::string_view bytes;
  size_t at = 0;
};

}  // namespace engine
