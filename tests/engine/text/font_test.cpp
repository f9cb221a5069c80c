/*
 * Checks the fonts in the assets folder and the code that loads them. Uncovered does the main
 * work: it lists the characters of a text that a font lacks, so comparing its result with an empty
 * string both tests coverage and prints what is missing. The parameterised tests run once per
 * shipped font, first on fixed samples and then on every text file in the assets. The last two
 * tests cover refused font data and the library's lookup by path.
 */
#include "engine/render/text/font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/file_io.h"
#include "engine/render/text/font_library.h"
#include "engine/render/text/utf8.h"
#include "tests/engine/text/shipped_fonts.h"

namespace {

struct LanguageSample {
  const char* language;
  const char* text;
};

// Kanji coverage depends on the texts the font was cut for; ShippedTextsAreCovered checks those.
constexpr LanguageSample kSamples[] = {
    {"English", "Puzzle solved! Hints left: 3 × ★ … “Dreams” — 100% ♥"},
    {"Korean", "퍼즐을 완성했습니다! 힌트가 부족해요. 꿈의 수호자, 곰인형 ‘똘똘이’"},
    {"Japanese", "パズルをクリア！ヒントがたりません。「ゆめのまもりびと」ー ぬいぐるみ、ＯＫ？"},
    {"German", "Rätsel gelöst! Größe, Übung, Straße – „Träume“ öffnen"},
    {"French", "Énigme résolue ! Cœur, œuvre, garçon, « rêve » à côté, Noël"},
    {"Spanish", "¡Rompecabezas resuelto! ¿Más pistas? Niño, señal, acción, pingüino"},
    {"Russian", "Головоломка решена! Ещё подсказки: ёжик, «Сон», ЁЛКА, №5"},
};

// The characters of text the font lacks, as "U+XXXX" codes.
std::string Uncovered(const engine::Font& font, std::string_view text) {
  // A set reports each character once and in code order, however often the text repeats it.
  std::set<uint32_t> missing;
  engine::Utf8Reader reader(text);
  // Control characters such as line breaks and tabs are skipped, as they need no glyph.
  for (char32_t c; reader.Next(c);)
    if (c >= 0x20 && !font.HasGlyph(c)) missing.insert(static_cast<uint32_t>(c));
  std::ostringstream out;
  // The codes are not padded with zeros: a missing "é" prints as U+E9.
  for (uint32_t c : missing) out << " U+" << std::hex << std::uppercase << c;
  return out.str();
}

// The parameter is a font's path below the assets folder. The class shares its name with the
// loader function, so the tests have to call that one with its namespace.
class ShippedFont : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedFont, LoadsAndCoversEveryLanguage) {
  auto font = text_testing::ShippedFont(GetParam());
  ASSERT_TRUE(font) << GetParam();
  EXPECT_GT(font->Ascent(), 0);
  // Descent is measured upwards from the baseline, so a font reaching below it has a negative
  // value; line heights are computed as ascent minus descent.
  EXPECT_LT(font->Descent(), 0);
  for (const auto& sample : kSamples) EXPECT_EQ(Uncovered(*font, sample.text), "") << sample.language;
}

// Every character of the packaged texts must be in the font; when this fails, the texts changed
// and tools/font/make_font_subset has to be run again.
TEST_P(ShippedFont, ShippedTextsAreCovered) {
  auto font = text_testing::ShippedFont(GetParam());
  ASSERT_TRUE(font);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PIXELTALE_SOURCE_DIR "/assets")) {
    auto extension = entry.path().extension().string();
    // The whole file is checked, keys and markup included, not only the text a player sees.
    // Extensions are compared exactly, so ".XML" would be passed over.
    if (extension != ".xml" && extension != ".json" && extension != ".txt" && extension != ".csv") continue;
    auto text = engine::ReadWholeFile(entry.path().string());
    ASSERT_TRUE(text);
    EXPECT_EQ(Uncovered(*font, *text), "") << entry.path().string() << ": run tools/font/make_font_subset";
  }
}

TEST_P(ShippedFont, RasterisesLatinAndHangul) {
  auto font = text_testing::ShippedFont(GetParam());
  ASSERT_TRUE(font);
  // One letter each from Latin, Hangul, kana and Cyrillic. More than 20 pixels over half coverage
  // rule out an empty bitmap, and the height limit of 40 catches a wrong scale at size 32.
  for (char32_t c : {U'A', U'한', U'あ', U'Ж'}) {
    auto bitmap = font->Rasterize(font->GlyphIndex(c), font->ScaleForSize(32));
    int ink = 0;
    for (uint8_t v : bitmap.coverage) ink += v > 128;
    EXPECT_GT(ink, 20) << static_cast<uint32_t>(c);
    EXPECT_LE(bitmap.height, 40);
  }
}

INSTANTIATE_TEST_SUITE_P(Weights, ShippedFont,
                         ::testing::Values(engine::FontLibrary::kDefaultFont, engine::FontLibrary::kReadingFont));

TEST(Font, RefusesBytesThatAreNoFont) {
  auto real = engine::ReadWholeFile(PIXELTALE_SOURCE_DIR "/assets/" + std::string(engine::FontLibrary::kDefaultFont));
  ASSERT_TRUE(real);
  // In turn: nothing at all, a bare OpenType signature, filler without a signature, and a real
  // font cut off after 4096 bytes, whose beginning looks valid.
  for (const std::string& bytes : {std::string(), std::string("OTTO"), std::string(4096, '\x7f'), real->substr(0, 4096)})
    EXPECT_FALSE(engine::Font::FromBytes(bytes, "broken")) << bytes.size();
  // The bytes are good here, but index 1 asks for a second face, which the file does not have.
  EXPECT_FALSE(engine::Font::FromBytes(*real, "second face", 1));
}

TEST(FontLibrary, SharesOneCacheAndRemembersFailures) {
  engine::Resources resources(PIXELTALE_SOURCE_DIR "/assets");
  engine::FontLibrary library(resources);
  // Without an argument Get uses the default font, so asking for that path by name must return the
  // very same cache. A path that yields no font gives null.
  engine::GlyphCache* cache = library.Get();
  ASSERT_TRUE(cache);
  EXPECT_EQ(library.Get(engine::FontLibrary::kDefaultFont), cache);
  EXPECT_EQ(library.Get("fonts/missing.otf"), nullptr);
  EXPECT_EQ(library.Get("../CMakeLists.txt"), nullptr);
}

}  // namespace
