#include "engine/render/text/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/text/font_library.h"
#include "tests/engine/text/shipped_fonts.h"

namespace {

using engine::TextAlignment;
using engine::TextSettings;

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto font = text_testing::ShippedFont(engine::FontLibrary::kDefaultFont);
    ASSERT_TRUE(font);
    cache = std::make_unique<engine::GlyphCache>(font);
  }

  const engine::TextLayoutResult& Lay(std::string_view text, TextSettings settings = {}) {
    return layout.Build(*cache, text, settings);
  }
  float Width(std::string_view text) { return engine::TextLayout().Build(*cache, text, {}).size.x; }
  // (first, count) of every line.
  std::vector<std::pair<int, int>> LinesOf(std::string_view text, TextSettings settings) {
    std::vector<std::pair<int, int>> out;
    for (const auto& line : Lay(text, settings).lines) out.emplace_back(line.first, line.count);
    return out;
  }
  // The text of every line, markup gone and trailing spaces left out.
  std::vector<std::string> LineTexts(std::string_view text, TextSettings settings) {
    std::vector<std::string> characters;
    for (char byte : engine::StripRichText(text))
      if ((static_cast<unsigned char>(byte) & 0xC0) == 0x80)
        characters.back() += byte;
      else
        characters.emplace_back(1, byte);
    std::vector<std::string> out;
    for (const auto& line : Lay(text, settings).lines) {
      std::string joined;
      for (int i = line.first; i < line.first + line.count; ++i) joined += characters[i];
      out.push_back(joined.substr(0, joined.find_last_not_of(' ') + 1));
    }
    return out;
  }
  static TextSettings Box(float width, float height = 0) {
    TextSettings settings;
    settings.boxSize = {width, height};
    return settings;
  }
  float Scale(float size) const { return cache->GetFont().ScaleForSize(size); }

  std::unique_ptr<engine::GlyphCache> cache;
  engine::TextLayout layout;
};

using Spans = std::vector<std::pair<int, int>>;

TEST_F(TextLayoutTest, BreaksLines) {
  // Latin breaks after spaces, which hang at the line's end.
  EXPECT_EQ(LinesOf("aaa bbb ccc", Box(Width("aaa bbb") + 1)), (Spans{{0, 8}, {8, 3}}));
  EXPECT_EQ(LinesOf("aaa aaa aaa", Box(Width("aaa aaa") - 1)), (Spans{{0, 4}, {4, 4}, {8, 3}}));
  // A word wider than the box is split where it must.
  EXPECT_EQ(LinesOf("aaaaaaaaaa", Box(Width("aaaa") + 1)), (Spans{{0, 4}, {4, 4}, {8, 2}}));
  // Explicit newlines, an empty line among them, and wrapping turned off.
  EXPECT_EQ(LinesOf("ab\ncd\n\nef", Box(1000)), (Spans{{0, 2}, {3, 2}, {6, 0}, {7, 2}}));
  TextSettings noWrap = Box(Width("aa"));
  noWrap.bWordWrap = false;
  EXPECT_EQ(LinesOf("aaa bbb\nccc", noWrap), (Spans{{0, 7}, {8, 3}}));
  // Markup does not count as characters.
  EXPECT_EQ(LinesOf("<color=red>aaa</color> aaa", Box(Width("aaa") + 1)), (Spans{{0, 4}, {4, 3}}));
}

// Each script breaks where its readers expect, in a box just wider than `fits`.
TEST_F(TextLayoutTest, BreaksEachScriptWhereItsReadersExpect) {
  struct Case {
    const char* text;
    const char* fits;
    std::vector<std::string> lines;  // trailing spaces left out
  };
  const Case cases[] = {
      // Korean breaks at the spaces between its words, never inside one...
      {"한국어 텍스트", "한국어 텍", {"한국어", "텍스트"}},
      {"어둠을 무서워하는 한 소녀가", "어둠을 무서워하", {"어둠을", "무서워하는 한", "소녀가"}},
      {"Pixeltale을 시작해요", "Pixeltale을 시작", {"Pixeltale을", "시작해요"}},
      {"숲 夜밤의", "夜밤의", {"숲", "夜밤의"}},
      {"<color=red>이야</color>기의 다음", "이야기의 다", {"이야기의", "다음"}},
      // ...unless the word alone is wider than the line.
      {"가 나다라마바사", "나다라", {"가", "나다라", "마바사"}},
      // Japanese breaks between any two characters, but no line starts with a closing mark, a
      // small kana or a long-vowel mark, and none ends with an opening bracket.
      {"あいうえおかきくけこ", "あいうえ", {"あいうえ", "おかきく", "けこ"}},
      {"あいう。えお", "あいう", {"あい", "う。え", "お"}},
      {"あいうっえ", "あいう", {"あい", "うっえ"}},
      {"コーヒー", "コーヒ", {"コー", "ヒー"}},
      {"あい「うえ」", "あい「", {"あい", "「う", "え」"}},
      // Latin and Cyrillic break at spaces and after hyphens, but keep a number after one.
      {"well-known words", "well-kno", {"well-", "known", "words"}},
      {"pages 10-20", "pages 10-", {"pages", "10-20"}},
      {"Решите каждую клетку", "Решите кажд", {"Решите", "каждую", "клетку"}},
      {"северо-западный", "западный", {"северо-", "западный"}},
  };
  for (const Case& c : cases) EXPECT_EQ(LineTexts(c.text, Box(Width(c.fits) + 1)), c.lines) << c.text;
}

TEST_F(TextLayoutTest, MeasuresLinesAndBlock) {
  const auto& font = cache->GetFont();
  TextSettings settings = Box(0);
  settings.fontSize = 40;
  const auto& one = Lay("Hello", settings);
  float ascent = font.Ascent() * Scale(40), descent = font.Descent() * Scale(40);
  float lineHeight = (font.Ascent() - font.Descent() + font.LineGap()) * Scale(40);
  EXPECT_NEAR(one.size.y, ascent - descent, 0.01f);
  EXPECT_NEAR(one.size.x, one.lines[0].width, 0.01f);
  EXPECT_GT(one.size.x, 40);

  settings.lineSpacing = 1.5f;
  const auto& three = Lay("Hello\nlonger line\nx", settings);
  ASSERT_EQ(three.lines.size(), 3u);
  EXPECT_NEAR(three.size.y, ascent - descent + 2 * 1.5f * lineHeight, 0.01f);
  EXPECT_NEAR(three.size.x, Width("longer line") * 40 / 32, 1.0f);
  EXPECT_NEAR(three.lines[0].baseline - three.lines[1].baseline, 1.5f * lineHeight, 1.0f);
  EXPECT_EQ(Lay("", settings).size, engine::Vec2());
  // Pairs the font kerns sit closer than their letters alone.
  EXPECT_LT(Width("To"), Width("T") + Width("o") - 1);
}

TEST_F(TextLayoutTest, SpacingWidensSpacesAndTightensLetters) {
  TextSettings settings;
  settings.fontSize = 20;
  float plain = Lay("10 11", settings).size.x;
  settings.wordSpacing = 0.5f;
  EXPECT_NEAR(Lay("10 11", settings).size.x, plain + 0.5f * 20, 0.01f) << "one space";
  settings.wordSpacing = 0;
  settings.letterSpacing = -0.1f;
  EXPECT_NEAR(Lay("10 11", settings).size.x, plain - 2 * 0.1f * 20, 0.01f) << "two letter pairs, none at the space";
  // Wrapping measures with the spacing: the spaced text no longer fits the plain width.
  settings.letterSpacing = 0;
  settings.wordSpacing = 0.5f;
  settings.boxSize = {plain + 1, 0};
  EXPECT_EQ(Lay("10 11", settings).lines.size(), 2u);
}

TEST_F(TextLayoutTest, AlignsInTheBox) {
  TextSettings settings = Box(300, 200);
  auto placement = [&](TextAlignment alignment) {
    settings.alignment = alignment;
    const auto& result = Lay("ab", settings);
    return engine::Vec2{result.commands.at(0).corners[0].x, result.lines.at(0).baseline};
  };
  float width = Lay("ab", settings).size.x, height = Lay("ab", settings).size.y;
  engine::Vec2 upperLeft = placement(TextAlignment::UpperLeft);
  engine::Vec2 middleCenter = placement(TextAlignment::MiddleCenter);
  engine::Vec2 lowerRight = placement(TextAlignment::LowerRight);
  EXPECT_NEAR(middleCenter.x - upperLeft.x, (300 - width) / 2, 1);
  EXPECT_NEAR(lowerRight.x - upperLeft.x, 300 - width, 1);
  EXPECT_NEAR(upperLeft.y - middleCenter.y, (200 - height) / 2, 1);
  EXPECT_NEAR(upperLeft.y - lowerRight.y, 200 - height, 1);
  // The top line's ascent touches the top of the box.
  EXPECT_NEAR(upperLeft.y, 200 - cache->GetFont().Ascent() * Scale(32), 1);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
  TextSettings settings = Box(200, 90);
  settings.bBestFit = true;
  settings.minSize = 8;
  settings.maxSize = 60;
  const std::string text = "Solve every tile to reveal the picture";
  const auto& fitted = Lay(text, settings);
  float chosen = fitted.fontSize;
  EXPECT_GT(chosen, 8);
  EXPECT_LT(chosen, 60);
  EXPECT_LE(fitted.size.x, 200.01f);
  EXPECT_LE(fitted.size.y, 90.01f);

  settings.bBestFit = false;
  settings.fontSize = chosen + 1;
  const auto& larger = Lay(text, settings);
  EXPECT_TRUE(larger.size.y > 90 || larger.size.x > 200);

  // A short text grows to the largest size; a word that cannot fit whole at any size is split
  // at the smallest one.
  settings.bBestFit = true;
  EXPECT_EQ(Lay("Hi", settings).fontSize, 60);
  EXPECT_EQ(Lay("Unbreakablesupercalifragilistic", Box(30, 500)).fontSize, 32);
  TextSettings tight = Box(30, 500);
  tight.bBestFit = true;
  tight.minSize = 8;
  EXPECT_EQ(Lay("Unbreakablesupercalifragilistic", tight).fontSize, 8);
  // A Korean word is as unbreakable as an English one: the size shrinks until it fits whole.
  TextSettings korean = Box(Width("무서워"), 500);
  korean.bBestFit = true;
  korean.minSize = 8;
  EXPECT_EQ(Lay("무서워하는", korean).lines.size(), 1u);
}

TEST_F(TextLayoutTest, TruncatesLinesBelowTheBox) {
  const std::string text = "one\ntwo\nthree";
  float twoLines = Lay("one\ntwo").size.y;
  TextSettings settings = Box(500, twoLines + 1);
  EXPECT_EQ(Lay(text, settings).lines.size(), 3u);
  EXPECT_FALSE(Lay(text, settings).bTruncated);
  settings.verticalOverflow = engine::VerticalOverflow::Truncate;
  const auto& cut = Lay(text, settings);
  EXPECT_EQ(cut.lines.size(), 2u);
  EXPECT_TRUE(cut.bTruncated);
  EXPECT_EQ(cut.commands.size(), 6u);
}

TEST_F(TextLayoutTest, TagAlphaCombinesWithTheLabelAlpha) {
  TextSettings settings;
  settings.color = {1, 1, 1, 0.5f};
  const auto& result = Lay("<Color=#FF000080>a</Color>b", settings);
  ASSERT_EQ(result.commands.size(), 2u);
  EXPECT_EQ(result.commands[0].tint, (engine::Color{1, 0, 0, 0.5f * 128 / 255.0f}));
  EXPECT_EQ(result.commands[1].tint, (engine::Color{1, 1, 1, 0.5f}));
  settings.bRichText = false;
  EXPECT_EQ(Lay("<b>", settings).commands.size(), 3u);
}

TEST_F(TextLayoutTest, OutlinesGoUnderEveryGlyph) {
  TextSettings settings;
  settings.bOutline = true;
  settings.outlineWidth = 2;
  settings.outlineColor = {0, 0, 1, 1};
  settings.color = {1, 1, 1, 0.5f};
  const auto result = Lay("ab c", settings);
  ASSERT_EQ(result.commands.size(), 6u);
  for (int i = 0; i < 3; ++i) {
    const auto& outline = result.commands[i];
    const auto& glyph = result.commands[i + 3];
    EXPECT_EQ(outline.tint, (engine::Color{0, 0, 1, 0.5f}));
    EXPECT_NEAR(outline.corners[0].x, glyph.corners[0].x - 2, 0.01f);
    EXPECT_NEAR(outline.corners[2].y, glyph.corners[2].y + 2, 0.01f);
  }
}

TEST_F(TextLayoutTest, RevealsCharactersWithoutMovingThem) {
  const auto full = Lay("ab cd");
  TextSettings settings;
  settings.visibleCharacters = 4;  // the space counts
  const auto& partial = Lay("ab cd", settings);
  EXPECT_EQ(partial.characterCount, 5);
  ASSERT_EQ(partial.commands.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(partial.commands[i].corners[0], full.commands[i].corners[0]);
}

TEST_F(TextLayoutTest, RasterisesAtTheScreenScale) {
  TextSettings settings;
  settings.fontSize = 20;
  settings.rasterScale = 2;
  const auto& result = Lay("H", settings);
  ASSERT_EQ(result.commands.size(), 1u);
  const auto& quad = result.commands[0];
  EXPECT_NEAR(quad.source.height, 2 * (quad.corners[2].y - quad.corners[0].y), 0.01f);
  EXPECT_NEAR(quad.source.height, cache->Get(cache->GlyphIndex(U'H'), 40).size.y, 0.01f);
}

TEST_F(TextLayoutTest, LayingOutAgainReusesCachedGlyphs) {
  Lay("Puzzle 퍼즐 パズル", {});
  size_t rasterised = cache->RasterizeCount();
  size_t glyphs = cache->GlyphCount();
  EXPECT_EQ(glyphs, rasterised);
  Lay("Puzzle 퍼즐 パズル", {});
  Lay("zle 퍼", {});
  EXPECT_EQ(cache->RasterizeCount(), rasterised);
  TextSettings bigger;
  bigger.fontSize = 48;
  Lay("P", bigger);
  EXPECT_EQ(cache->RasterizeCount(), rasterised + 1);
}

TEST_F(TextLayoutTest, MissingCharactersShowAsTheMissingGlyph) {
  // U+10FFFD (private use) is in no font: the layout keeps its place and draws the font's box.
  const auto& result = Lay("a\U0010FFFDb");
  EXPECT_EQ(result.characterCount, 3);
  EXPECT_EQ(result.commands.size(), 3u);
}

}  // namespace
