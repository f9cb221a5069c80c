#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/image.h"

namespace pixeltale::art {

// Scene art that is the same every time (drawn in code or decoded from the assets) is made once
// per run and shared by every build of the scenes; `make` runs for the first request of a key.
// Shared images are never changed after they are made.
std::shared_ptr<engine::Image> Cached(const std::string& key, const std::function<std::shared_ptr<engine::Image>()>& make);

}  // namespace pixeltale::art
