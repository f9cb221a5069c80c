/*
 * Keeps finished images for the rest of the run in one map, under text keys that spell out a
 * drawing's parameters.
 */
#include "scenes/common/image_cache.h"

#include <cstdint>
#include <cstring>
#include <map>

namespace pixeltale::art {

std::shared_ptr<engine::Image> Cached(const std::string& key, const std::function<std::shared_ptr<engine::Image>()>& make) {
  static std::map<std::string, std::shared_ptr<engine::Image>> images;
  auto& image = images[key];
  // If make returns null the slot stays empty, and the next request for the key runs make again.
  if (!image) image = make();
  return image;
}

// The space keeps neighbours apart: 1 then 23 must not read like 12 then 3.
void AppendKey(std::string& key, int number) { key += ' ' + std::to_string(number); }

void AppendKey(std::string& key, bool flag) { key += flag ? " on" : " off"; }

void AppendKey(std::string& key, float number) {
  uint32_t bits;
  std::memcpy(&bits, &number, sizeof bits);
  AppendKey(key, static_cast<int>(bits));
}

void AppendKey(std::string& key, engine::Color color) {
  for (float component : {color.r, color.g, color.b, color.a}) AppendKey(key, component);
}

}  // namespace pixeltale::art
