/*
 * Checks the Base64 functions and the AES-256-ECB encryption built on them, which together turn
 * user data into file text and back. Fixed expected values, not just round trips, guard the
 * format, because files already written must stay readable. Bad input has to give an empty
 * optional.
 */
#include <gtest/gtest.h>

#include "game/state/base64.h"
#include "game/state/encryption.h"

namespace {

using pixeltale::DecodeBase64;
using pixeltale::EncodeBase64;
using pixeltale::Encryption;

// The key existing user-data files were written with.
constexpr std::string_view kDefaultKey = "97531864209753186420975318642097";
// As long as the default key and different in its last digit alone, so a failure with it is not
// about key length.
constexpr std::string_view kOtherKey = "97531864209753186420975318642098";

TEST(Base64Test, StandardVectorsRoundTrip) {
  struct Case {
    std::string_view bytes, text;
  };
  // Lengths 0 to 6 cover both forms of padding. The bytes fb ff split into the six-bit values 62,
  // 63 and 60, which reach the two symbols + and /.
  for (Case c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"}, Case{"foob", "Zm9vYg=="},
                 Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}, Case{"\xfb\xff", "+/8="}}) {
    EXPECT_EQ(EncodeBase64(c.bytes), c.text);
    EXPECT_EQ(DecodeBase64(c.text), std::string(c.bytes)) << c.text;
  }
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte.push_back(static_cast<char>(b));
  EXPECT_EQ(DecodeBase64(EncodeBase64(everyByte)), everyByte);
}

TEST(Base64Test, MalformedTextIsRejected) {
  // Covers wrong lengths, misplaced padding, data after padding, a foreign character and white
  // space, including a final newline.
  for (std::string_view text : {"Zg=", "Zg=a", "Z===", "====", "=Zm9", "Zg==Zm9v", "Zm9v!", "Zm 9v", "Zm9v\n"})
    EXPECT_FALSE(DecodeBase64(text).has_value()) << text;
}

TEST(EncryptionTest, MatchesAes256EcbWithPkcs7) {
  // Expected values from: openssl enc -aes-256-ecb -K <hex of the key> -base64 -A
  struct Case {
    std::string_view plain, cipher;
  };
  // The first and last texts share their first 16 bytes, and in ECB mode equal blocks encrypt
  // alike, so both results begin the same. Empty text still gives one 16-byte block, and 16 bytes
  // of text give 32, because padding is added even to full blocks.
  for (Case c : {Case{R"({"bEnding":false,"hint":2})", "c/auke5FH1KOGzSzKjp/l2uXpY9FZWQ9TlFNXOoA0vA="},
                 Case{"", "F4WiprVnq3auPId90FyGoA=="},
                 Case{"0123456789abcdef", "jLnnExDUFU0qLD2gwB4yoBeFoqa1Z6t2rjyHfdBchqA="},
                 Case{R"({"bEnding":false,"bEnding2":false,"hint":2,"mapData":{"1001":{"bClear":true,"completeDivision":[]}}})",
                      "c/auke5FH1KOGzSzKjp/l1O+qbo+JA2SHykUw8guBe/ZN50DIe8DjcEt2sfT2wZ4x8/kpJWIexIkURmSjNFBfEdUf+OUEMX/tAJG"
                      "s5uAs27T2XXXSBAuAkBa10DICYiobFRsvkOAQZXiHgNx0MCbYg=="}}) {
    EXPECT_EQ(Encryption::EncryptData(c.plain, kDefaultKey), std::string(c.cipher));
    EXPECT_EQ(Encryption::DecryptData(c.cipher, kDefaultKey), std::string(c.plain));
  }
}

TEST(EncryptionTest, GameKeyDefaultsToTheKeyOfExistingFiles) {
  EXPECT_EQ(Encryption::EncryptData("0123456789abcdef"), Encryption::EncryptData("0123456789abcdef", kDefaultKey));
}

TEST(EncryptionTest, WrongKeyOrDamagedTextFailsCleanly) {
  std::string cipher = *Encryption::EncryptData(R"({"bEnding":false,"hint":2})", kDefaultKey);
  EXPECT_FALSE(Encryption::DecryptData(cipher, kOtherKey).has_value());
  EXPECT_FALSE(Encryption::DecryptData(cipher, "short key").has_value());
  EXPECT_FALSE(Encryption::EncryptData("text", "short key").has_value());
  // 24 characters of Base64 decode to 18 bytes, which is not a multiple of 16.
  EXPECT_FALSE(Encryption::DecryptData(cipher.substr(0, 24), kDefaultKey).has_value()) << "not whole blocks";
  EXPECT_FALSE(Encryption::DecryptData("not base64!", kDefaultKey).has_value());
  EXPECT_FALSE(Encryption::DecryptData("", kDefaultKey).has_value()) << "no padding block";
}

}  // namespace
