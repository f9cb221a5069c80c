#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pixeltale {

// Standard alphabet with '=' padding, on one line.
std::string EncodeBase64(std::string_view bytes);
// Empty optional for anything that is not exactly such text (wrong length, a stray character,
// padding in the middle).
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace pixeltale
