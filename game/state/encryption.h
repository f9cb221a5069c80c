#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pixeltale {

// The user-data file's cipher: AES-256 in ECB mode with PKCS#7 padding, carried as Base64 text.
// The key is 32 bytes; the game's own is a build setting (PIXELTALE_USERDATA_KEY).
class Encryption {
 public:
  static constexpr size_t kKeyLength = 32;

  // With the game's key.
  static std::optional<std::string> EncryptData(std::string_view text);
  static std::optional<std::string> DecryptData(std::string_view base64Text);

  // Empty optional for a key that is not 32 bytes or, when decrypting, for text that is not
  // Base64 of whole blocks with valid padding (which a wrong key almost always yields).
  static std::optional<std::string> EncryptData(std::string_view text, std::string_view key);
  static std::optional<std::string> DecryptData(std::string_view base64Text, std::string_view key);
};

}  // namespace pixeltale
