#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/resources.h"
#include "engine/render/text/glyph_cache.h"

namespace engine {

// The fonts the game ships, each loaded from the packaged resources once and shared with its
// glyph cache by every label that names it.
class FontLibrary {
 public:
  // Labels, titles and numbers.
  static constexpr const char* kDefaultFont = "fonts/NotoSansCJKjp-Bold-Subset.otf";
  // Longer reading, such as story texts.
  static constexpr const char* kReadingFont = "fonts/NotoSansCJKjp-Regular-Subset.otf";

  explicit FontLibrary(const Resources& packaged) : resources(packaged) {}

  // The glyph cache of the font at a resource path; null, logged once, when it cannot be read.
  GlyphCache* Get(const std::string& path = kDefaultFont);

 private:
  const Resources& resources;
  std::map<std::string, std::unique_ptr<GlyphCache>> caches;
};

}  // namespace engine
