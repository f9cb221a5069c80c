/*
 * Checks how a UTF-8 reader turns bytes into code points, for characters of one to four bytes and
 * for malformed sequences.
 */
#include "engine/render/text/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u32string Decode(std::string_view bytes) {
  std::u32string out;
  engine::Utf8Reader reader(bytes);
  for (char32_t c; reader.Next(c);) out += c;
  return out;
}

TEST(Utf8, DecodesEveryLength) { EXPECT_EQ(Decode("aé별😀"), U"aé별😀"); }

TEST(Utf8, BrokenBytesReadAsReplacementOneByteAtATime) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  };
  // In the second case E2 82 wants a third byte but meets x. Two replacements come out and x is
  // still read as itself, so the byte that breaks a sequence must not be swallowed with it.
  for (const Case& c : {Case{"\xC3", U"\uFFFD"},                    // cut short at the end
                        Case{"\xE2\x82x", U"\uFFFD\uFFFDx"},       // cut short before ASCII
                        Case{"\xC0\xAF", U"\uFFFD\uFFFD"},         // overlong
                        Case{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
                        Case{"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
                        Case{"\x80z", U"\uFFFDz"}})                // stray continuation
    EXPECT_EQ(Decode(c.bytes), c.expected);
}

}  // namespace
