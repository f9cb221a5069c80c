#pragma once

#include <memory>
#include <string>

#include "engine/render/image.h"

namespace engine {
class Resources;
}

namespace pixeltale::story_art {

// A picture of assets/story/, decoded when first shown and shared while shown, smoothly filtered;
// null (with a log line) when it is missing or unreadable.
std::shared_ptr<engine::Image> LoadStoryImage(const engine::Resources& resources, const std::string& path);

}  // namespace pixeltale::story_art
