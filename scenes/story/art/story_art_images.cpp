#include "scenes/story/art/story_art_images.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace pixeltale::story_art {

// A story scene's pictures are large (a few megabytes each once decoded), so they are shared only
// while some scene shows them: a run that walks through every story scene holds one scene's art at
// a time instead of all of it.
std::shared_ptr<engine::Image> LoadStoryImage(const engine::Resources& resources, const std::string& path) {
  static std::map<std::string, std::weak_ptr<engine::Image>> shown;
  const std::string key = resources.FullPath(path);
  if (auto image = shown[key].lock()) return image;
  auto bytes = resources.ReadBytes(path);
  auto decoded = bytes ? engine::Image::DecodePng(*bytes) : std::nullopt;
  if (!decoded) {
    engine::Log::Warning("story art: ", path, " is missing or unreadable; that part stays empty");
    return nullptr;
  }
  auto image = std::make_shared<engine::Image>(std::move(*decoded));
  image->filter = engine::FilterMode::Bilinear;
  image->Apply();
  shown[key] = image;
  return image;
}

}  // namespace pixeltale::story_art
