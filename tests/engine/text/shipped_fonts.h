#pragma once

#include <memory>
#include <string>

#include "engine/render/text/font.h"

namespace text_testing {

// The fonts the game ships, read once per test binary. Null when the file is missing.
std::shared_ptr<const engine::Font> ShippedFont(const std::string& resourcePath);

}  // namespace text_testing
