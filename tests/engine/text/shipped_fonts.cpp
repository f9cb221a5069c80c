/*
 * Loads fonts from the assets folder on first use and keeps them until the test program ends, so
 * tests share one object per path.
 */
#include "tests/engine/text/shipped_fonts.h"

#include <map>

#include "engine/core/file_io.h"

namespace text_testing {

std::shared_ptr<const engine::Font> ShippedFont(const std::string& resourcePath) {
  static std::map<std::string, std::shared_ptr<const engine::Font>> loaded;
  // A failed load leaves this entry null, so the next call tries the file again.
  auto& font = loaded[resourcePath];
  if (!font)
    if (auto bytes = engine::ReadWholeFile(PIXELTALE_SOURCE_DIR "/assets/" + resourcePath))
      font = engine::Font::FromBytes(std::move(*bytes), resourcePath);
  return font;
}

}  // namespace text_testing
