// Decodes every sound and every glyph of every font the game ships. Their decoders trust these
// files as content rather than checking them as player input, so a file damaged in the install
// must fail here, at test time, and not in play (under the sanitizer build, even a read out of
// bounds that happens to produce a picture).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/file_io.h"
#include "engine/render/text/font.h"

namespace {

const std::filesystem::path AssetsDir = std::filesystem::path(PIXELTALE_SOURCE_DIR) / "assets";

std::vector<std::filesystem::path> ShippedFiles(const std::string& folder, const std::vector<std::string>& extensions) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetsDir / folder)) {
    for (const auto& extension : extensions)
      if (entry.is_regular_file() && entry.path().extension() == extension) found.push_back(entry.path());
  }
  return found;
}

TEST(ShippedSoundsAndFonts, EverySoundDecodes) {
  const auto sounds = ShippedFiles("sounds", {".wav", ".ogg"});
  EXPECT_GE(sounds.size(), 13u) << "every name the game plays has a clip";
  for (const auto& path : sounds) {
    auto bytes = engine::ReadWholeFile(path.string());
    ASSERT_TRUE(bytes) << path;
    auto clip = engine::AudioClip::Decode(path.stem().string(), *bytes, 44100);
    ASSERT_TRUE(clip) << path;
    EXPECT_GT(clip->Duration(), 0.01) << path;
  }
}

TEST(ShippedSoundsAndFonts, EveryGlyphOfEveryFontRasterises) {
  const auto fonts = ShippedFiles("fonts", {".otf", ".ttf"});
  EXPECT_EQ(fonts.size(), 2u) << "the interface font and the reading font";
  for (const auto& path : fonts) {
    auto bytes = engine::ReadWholeFile(path.string());
    ASSERT_TRUE(bytes) << path;
    auto font = engine::Font::FromBytes(*bytes, path.filename().string());
    ASSERT_TRUE(font) << path;
    ASSERT_GT(font->GlyphCount(), 1) << path;
    const float scale = font->ScaleForSize(24);
    int drawn = 0;
    for (int glyph = 0; glyph < font->GlyphCount(); ++glyph) {
      EXPECT_GE(font->Advance(glyph), 0) << path << " glyph " << glyph;
      drawn += !font->Rasterize(glyph, scale).coverage.empty();
    }
    EXPECT_GT(drawn, font->GlyphCount() * 9 / 10) << path << ": most glyphs have ink";
  }
}

}  // namespace
