#include "game/state/encryption.h"

#include <aes.hpp>

#include <cstdint>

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

static_assert(AES_KEYLEN == Encryption::kKeyLength, "the AES library must be built for 256-bit keys");

// PKCS#7: one to sixteen bytes, each holding the count, so a padded text is whole blocks.
std::string Padded(std::string_view text) {
  size_t pad = AES_BLOCKLEN - text.size() % AES_BLOCKLEN;
  std::string out(text);
  out.append(pad, static_cast<char>(pad));
  return out;
}

// The text without its padding, or nothing when the padding is not well formed (a wrong key
// nearly always leaves it so).
std::optional<std::string> Unpadded(std::string text) {
  if (text.empty()) return std::nullopt;
  auto pad = static_cast<unsigned char>(text.back());
  if (pad == 0 || pad > AES_BLOCKLEN) return std::nullopt;
  for (size_t i = text.size() - pad; i < text.size(); ++i)
    if (static_cast<unsigned char>(text[i]) != pad) return std::nullopt;
  text.resize(text.size() - pad);
  return text;
}

std::optional<std::string> RunCipher(std::string_view input, std::string_view key, bool bEncrypt) {
  if (key.size() != Encryption::kKeyLength) {
    engine::Log::Error("user-data key has ", key.size(), " bytes instead of ", Encryption::kKeyLength);
    return std::nullopt;
  }
  std::string blocks = bEncrypt ? Padded(input) : std::string(input);
  if (blocks.empty() || blocks.size() % AES_BLOCKLEN != 0) return std::nullopt;
  AES_ctx context;
  AES_init_ctx(&context, reinterpret_cast<const uint8_t*>(key.data()));
  // ECB: every block on its own, in place.
  auto* bytes = reinterpret_cast<uint8_t*>(blocks.data());
  for (size_t at = 0; at < blocks.size(); at += AES_BLOCKLEN) {
    if (bEncrypt)
      AES_ECB_encrypt(&context, bytes + at);
    else
      AES_ECB_decrypt(&context, bytes + at);
  }
  if (bEncrypt) return blocks;
  return Unpadded(std::move(blocks));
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
