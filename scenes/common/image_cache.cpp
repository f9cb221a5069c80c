#include "scenes/common/image_cache.h"

#include <map>

namespace pixeltale::art {

std::shared_ptr<engine::Image> Cached(const std::string& key, const std::function<std::shared_ptr<engine::Image>()>& make) {
  static std::map<std::string, std::shared_ptr<engine::Image>> images;
  auto& image = images[key];
  if (!image) image = make();
  return image;
}

}  // namespace pixeltale::art
