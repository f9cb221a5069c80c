#include "engine/render/text/font_library.h"

#include "engine/core/log.h"

namespace engine {

GlyphCache* FontLibrary::Get(const std::string& path) {
  auto found = caches.find(path);
  if (found != caches.end()) return found->second.get();
  std::unique_ptr<GlyphCache> cache;
  if (auto bytes = resources.ReadBytes(path)) {
    if (auto font = Font::FromBytes(std::move(*bytes), path)) cache = std::make_unique<GlyphCache>(std::move(font));
  } else {
    Log::Error("Font '", path, "' is not among the packaged resources");
  }
  // A failure is remembered too, so a label redrawn every frame does not retry and log each time.
  return caches.emplace(path, std::move(cache)).first->second.get();
}

}  // namespace engine
