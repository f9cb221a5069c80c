/*
 * Tests the parser that splits text with colour tags into runs, the function that strips those
 * tags, and the one that reads a single colour value. Most of it is a table: each case gives a
 * markup string and the exact runs expected, and one test body compares them. The rule throughout
 * is that only a valid opening tag with its matching close has an effect, while anything else
 * stays visible as text.
 */
#include "engine/render/text/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::TextRun;

constexpr Color kWhite = Color::White();
constexpr Color kRed = Color::FromHex(0xFF0000FF);
// The digits are red, green, blue, alpha, so 80 at the end means 128 / 255, about half opaque.
constexpr Color kHalfBlue = Color::FromHex(0x0000FF80);
constexpr Color kGreen = Color::FromHex(0x00FF00FF);

// The name becomes part of the test's name, so it must be unique and made of letters and digits
// only. A run's third value is true when a tag set its colour; the table leaves it out for plain
// text.
struct ParseCase {
  const char* name;
  std::string markup;
  std::vector<TextRun> runs;
};

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, SplitsIntoColouredRuns) {
  EXPECT_EQ(engine::ParseRichText(GetParam().markup), GetParam().runs) << GetParam().markup;
}

// A close pairs with the nearest open tag: in OnlyTheUnpairedStays it ends the green one, so
// "<color=red>" is left over as white text. After a nested tag the outer colour returns, which
// makes "c" red again in Nested. Neighbours merge when colour and flag agree, as "a" and "b" do in
// SameColourMerges; in WhiteTagStillCounts the flag alone keeps two white runs apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(
        ParseCase{"Plain", "no tags here", {{"no tags here", kWhite}}},
        ParseCase{"Empty", "", {}},
        ParseCase{"EightDigits", "a<Color=#0000FF80>b</Color>c", {{"a", kWhite}, {"b", kHalfBlue, true}, {"c", kWhite}}},
        ParseCase{"SixDigitsAreOpaque", "<color=#ff0000>x</color>", {{"x", kRed, true}}},
        ParseCase{"TagNamesIgnoreCase", "<COLOR=#FF0000>x</cOlOr>", {{"x", kRed, true}}},
        ParseCase{"Named", "<color=red>x</color><color=Lime>y</color>", {{"x", kRed, true}, {"y", kGreen, true}}},
        ParseCase{"WhiteTagStillCounts", "a<color=white>b</color>", {{"a", kWhite}, {"b", kWhite, true}}},
        ParseCase{"Quoted", "<color=\"#FF0000\">x</color>", {{"x", kRed, true}}},
        ParseCase{"Nested", "<color=#FF0000>a<color=#00FF00>b</color>c</color>d",
                  {{"a", kRed, true}, {"b", kGreen, true}, {"c", kRed, true}, {"d", kWhite}}},
        ParseCase{"EmptyRunsVanish", "<color=#FF0000></color>x<color=#00FF00></color>", {{"x", kWhite}}},
        ParseCase{"SameColourMerges", "<color=red>a</color><color=#FF0000FF>b</color>", {{"ab", kRed, true}}},
        ParseCase{"UnknownTagIsText", "<b>bold</b>", {{"<b>bold</b>", kWhite}}},
        ParseCase{"BadHexIsText", "<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", kWhite}}},
        ParseCase{"WrongDigitCountIsText", "<color=#FFF>x</color>", {{"<color=#FFF>x</color>", kWhite}}},
        ParseCase{"UnclosedOpenIsText", "a<color=red>b", {{"a<color=red>b", kWhite}}},
        ParseCase{"StrayCloseIsText", "a</color>b", {{"a</color>b", kWhite}}},
        ParseCase{"OnlyTheUnpairedStays", "<color=red><color=#00FF00>x</color>",
                  {{"<color=red>", kWhite}, {"x", kGreen, true}}},
        ParseCase{"UnfinishedTagIsText", "a <color=#FF0000", {{"a <color=#FF0000", kWhite}}},
        ParseCase{"LessThanInText", "1 < 2 <color=red>ok</color>", {{"1 < 2 ", kWhite}, {"ok", kRed, true}}},
        ParseCase{"MultibyteText", "<color=red>별★</color>", {{"별★", kRed, true}}}),
    [](const auto& test) { return std::string(test.param.name); });

// Only the paired colour tag goes. The <i> tags are unknown and the last close has no partner, so
// both are shown text and must remain.
TEST(RichText, StripKeepsEveryShownCharacter) {
  EXPECT_EQ(engine::StripRichText("<Color=#112233FF>12</Color> <i>x</i> </color>"), "12 <i>x</i> </color>");
}

// The "#" is optional before digits, six digits mean full opacity, and names ignore case.
TEST(RichText, ColourValues) {
  EXPECT_EQ(engine::ParseColorValue("#11223344"), Color::FromHex(0x11223344));
  EXPECT_EQ(engine::ParseColorValue("112233"), Color::FromHex(0x112233FF));
  EXPECT_EQ(engine::ParseColorValue("WHITE"), kWhite);
  // These fail through a wrong number of digits, a name after "#", an unknown name, or a space
  // among six otherwise correct places.
  for (const char* bad : {"", "#", "#12345", "#1234567", "#123456789", "#red", "nosuchcolour", "#12 456"})
    EXPECT_FALSE(engine::ParseColorValue(bad)) << bad;
}

}  // namespace
