#include "scenes/story/art/story_art_images.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "scenes/common/image_cache.h"

namespace pixeltale::story_art {

std::shared_ptr<engine::Image> LoadStoryImage(const engine::Resources& resources, const std::string& path) {
  return art::Cached(resources.FullPath(path), [&]() -> std::shared_ptr<engine::Image> {
    auto bytes = resources.ReadBytes(path);
    auto decoded = bytes ? engine::Image::DecodePng(*bytes) : std::nullopt;
    if (!decoded) {
      engine::Log::Warning("story art: ", path, " is missing or unreadable; that part stays empty");
      return nullptr;
    }
    auto image = std::make_shared<engine::Image>(std::move(*decoded));
    image->filter = engine::FilterMode::Bilinear;
    image->Apply();
    return image;
  });
}

}  // namespace pixeltale::story_art
