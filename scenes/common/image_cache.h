#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace pixeltale::art {

// Scene art that is the same every time (drawn in code or decoded from the assets) is made once
// per run and shared by every build of the scenes; `make` runs for the first request of a key.
// Shared images are never changed after they are made.
std::shared_ptr<engine::Image> Cached(const std::string& key, const std::function<std::shared_ptr<engine::Image>()>& make);

void AppendKey(std::string& key, int number);
void AppendKey(std::string& key, bool flag);
// Exactly, by the number's bits: two colours a rounding apart draw different pixels.
void AppendKey(std::string& key, float number);
void AppendKey(std::string& key, engine::Color color);

// A cache key naming a drawing and everything its pixels depend on.
template <typename... Parts>
std::string ArtKey(std::string_view name, const Parts&... parts) {
  std::string key(name);
  (AppendKey(key, parts), ...);
  return key;
}

}  // namespace pixeltale::art
