#include "engine/backend/headless/headless_platform.h"

namespace engine {

Rect HeadlessDevice::SafeArea() const {
  if (config.safeArea.width <= 0 || config.safeArea.height <= 0)
    return {0, 0, static_cast<float>(config.width), static_cast<float>(config.height)};
  return config.safeArea;
}

HeadlessPlatform::HeadlessPlatform(HeadlessConfig c) : config(c) {}

void HeadlessPlatform::At(uint64_t atFrame, std::function<void(Input&)> action) {
  script.emplace(atFrame, std::move(action));
}

bool HeadlessPlatform::PumpEvents(Input& input) {
  ++frame;
  auto range = script.equal_range(frame);
  for (auto it = range.first; it != range.second; ++it) it->second(input);
  script.erase(range.first, range.second);
  return !device.QuitRequested();
}

float HeadlessPlatform::NextFrameDelta() {
  now += config.frameStep;
  return config.frameStep;
}

}  // namespace engine
