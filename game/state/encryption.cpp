#include "game/state/encryption.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>

#include "engine/core/log.h"
#include "game/state/base64.h"

// The build passes the key's bytes as a list of numbers so that no character of it needs quoting.
#ifndef PIXELTALE_USERDATA_KEY_BYTES
#error "PIXELTALE_USERDATA_KEY_BYTES is set by CMakeLists.txt from the PIXELTALE_USERDATA_KEY cache variable"
#endif

namespace pixeltale {

namespace {

constexpr unsigned char kGameKey[] = {PIXELTALE_USERDATA_KEY_BYTES};
static_assert(sizeof(kGameKey) == Encryption::kKeyLength, "the user-data key must be 32 bytes");

std::string_view GameKey() { return {reinterpret_cast<const char*>(kGameKey), sizeof(kGameKey)}; }

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::string> RunCipher(std::string_view input, std::string_view key, bool bEncrypt) {
  if (key.size() != Encryption::kKeyLength) {
    engine::Log::Error("user-data key has ", key.size(), " bytes instead of ", Encryption::kKeyLength);
    return std::nullopt;
  }
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context) return std::nullopt;
  auto keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  if (EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, keyBytes, nullptr, bEncrypt ? 1 : 0) != 1)
    return std::nullopt;
  if (input.size() > static_cast<size_t>(std::numeric_limits<int>::max() - EVP_MAX_BLOCK_LENGTH)) return std::nullopt;
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  auto out = reinterpret_cast<unsigned char*>(output.data());
  int written = 0;
  int finalWritten = 0;
  if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1)
    return std::nullopt;
  output.resize(static_cast<size_t>(written + finalWritten));
  return output;
}

}  // namespace

std::optional<std::string> Encryption::EncryptData(std::string_view text) { return EncryptData(text, GameKey()); }

std::optional<std::string> Encryption::DecryptData(std::string_view base64Text) {
  return DecryptData(base64Text, GameKey());
}

std::optional<std::string> Encryption::EncryptData(std::string_view text, std::string_view key) {
  auto cipherText = RunCipher(text, key, true);
  if (!cipherText) return std::nullopt;
  return EncodeBase64(*cipherText);
}

std::optional<std::string> Encryption::DecryptData(std::string_view base64Text, std::string_view key) {
  auto cipherText = DecodeBase64(base64Text);
  if (!cipherText) return std::nullopt;
  return RunCipher(*cipherText, key, false);
}

}  // namespace pixeltale
