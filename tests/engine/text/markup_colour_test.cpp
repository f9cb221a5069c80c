#include <gtest/gtest.h>

#include "engine/core/file_io.h"
#include "engine/render/text/font.h"
#include "engine/render/text/glyph_cache.h"
#include "engine/render/text/text_layout.h"

namespace {

// Clue labels grey out finished numbers with a colour tag on a dark label: the tag's colour must
// replace the label's colour, not darken it further.
TEST(MarkupColourTest, TagColourReplacesTheLabelColourAndKeepsItsAlpha) {
  auto bytes = engine::ReadWholeFile(std::string(PIXELTALE_SOURCE_DIR) + "/assets/fonts/NotoSansCJKjp-Bold-Subset.otf");
  ASSERT_TRUE(bytes);
  engine::GlyphCache cache(engine::Font::FromBytes(*bytes));
  engine::TextSettings settings;
  settings.color = engine::Color{0.2f, 0.2f, 0.3f, 0.5f};
  settings.boxSize = {400, 40};
  engine::TextLayout layout;
  const auto& result = layout.Build(cache, "1<Color=#B0B0C0FF>2</Color>", settings);
  ASSERT_EQ(result.commands.size(), 2u);
  EXPECT_EQ(result.commands[0].tint, settings.color);
  engine::Color grey = engine::Color::FromHex(0xB0B0C0FF);
  EXPECT_EQ(result.commands[1].tint, grey.WithAlpha(0.5f));
}

}  // namespace
