#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace engine {
class Resources;
}

namespace pixeltale::story_art {

// A picture of assets/story/, decoded when first shown and shared while shown, smoothly filtered;
// null (with a log line) when it is missing or unreadable.
std::shared_ptr<engine::Image> LoadStoryImage(const engine::Resources& resources, const std::string& path);

// The same for several pictures at once, in the order of paths: those not already shown are
// decoded side by side on the machine's cores.
std::vector<std::shared_ptr<engine::Image>> LoadStoryImages(const engine::Resources& resources,
                                                            const std::vector<std::string>& paths);

}  // namespace pixeltale::story_art
