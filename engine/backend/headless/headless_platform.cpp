/*
 * Runs frames without a window: PumpEvents advances the frame number and plays the input scripted
 * for it, NextFrameDelta moves the clock by the fixed step, and Present draws if rendering is on
 * or a screenshot is due. Script and screenshots are both looked up by that frame number, so
 * PumpEvents comes before Present in a frame.
 */
#include "engine/backend/headless/headless_platform.h"

#include "engine/core/log.h"
#include "engine/render/frame_renderer.h"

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
  // Inserting into a multimap keeps its iterators valid, so an action may call At itself; one
  // added for this same frame lands at the end of the range and still runs.
  auto range = script.equal_range(frame);
  for (auto it = range.first; it != range.second; ++it) it->second(input);
  script.erase(range.first, range.second);
  return !device.QuitRequested();
}

float HeadlessPlatform::NextFrameDelta() {
  now += config.frameStep;
  return config.frameStep;
}

void HeadlessPlatform::RequestScreenshot(uint64_t atFrame, std::string path) {
  screenshots.emplace(atFrame, std::move(path));
}

void HeadlessPlatform::Present(World& world) {
  auto range = screenshots.equal_range(frame);
  if (!bRendering && range.first == range.second) return;
  RenderWorld(world, rasterizer);
  for (auto it = range.first; it != range.second; ++it)
    if (rasterizer.Screen().SavePng(it->second)) Log::Message("screenshot of frame ", frame, " written to ", it->second);
  screenshots.erase(range.first, range.second);
}

bool HeadlessPlatform::SaveScreenshot(World& world, const std::string& path) {
  RenderWorld(world, rasterizer);
  return rasterizer.Screen().SavePng(path);
}

}  // namespace engine
