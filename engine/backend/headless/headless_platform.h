#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_audio.h"
#include "engine/core/device.h"
#include "engine/core/platform.h"
#include "engine/input/input.h"
#include "engine/render/software_rasterizer.h"

namespace engine {

struct HeadlessConfig {
  int width = 1080;
  int height = 1920;
  float dpi = 420;
  Rect safeArea{0, 0, 0, 0};  // empty: the whole screen
  LanguageCode language = LanguageCode::English;
  NetworkReachability reachability = NetworkReachability::ViaLocalArea;
  float frameStep = 1.0f / 60.0f;
};

class HeadlessDevice : public Device {
 public:
  explicit HeadlessDevice(HeadlessConfig& settings) : config(settings) {}
  int ScreenWidth() const override { return config.width; }
  int ScreenHeight() const override { return config.height; }
  float Dpi() const override { return config.dpi; }
  Rect SafeArea() const override;
  LanguageCode SystemLanguage() const override { return config.language; }
  NetworkReachability Reachability() const override { return config.reachability; }
  // Recorded instead of opened, so tests can see what would have been shown.
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void Quit() override { bQuit = true; }
  bool QuitRequested() const override { return bQuit; }

  std::vector<std::string> openedUrls;

 private:
  HeadlessConfig& config;
  bool bQuit = false;
};

// Deterministic frames: a fixed time step and input scripted per frame number.
class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(HeadlessConfig config = {});

  HeadlessConfig& Config() { return config; }
  HeadlessDevice& GetHeadlessDevice() { return device; }
  Device& GetDevice() override { return device; }
  bool PumpEvents(Input& input) override;
  double Now() override { return now; }
  float NextFrameDelta() override;
  AudioSink* GetAudioSink() override { return &audio; }
  HeadlessAudio& GetHeadlessAudio() { return audio; }

  // Runs the action on the input just before frame `frame` (1 = the first frame) begins.
  void At(uint64_t frame, std::function<void(Input&)> action);
  // Same, for the frame that runs next.
  void Next(std::function<void(Input&)> action) { At(frame + 1, std::move(action)); }
  uint64_t FrameNumber() const { return frame; }

  // Drawing is skipped unless asked for, which keeps scripted runs fast: every frame while
  // rendering is on, or just the frames a screenshot was requested for.
  void SetRendering(bool enabled) { bRendering = enabled; }
  void Present(World& world) override;
  // Writes a PNG of the screen as it stands after frame `frame` has run.
  void RequestScreenshot(uint64_t frame, std::string path);
  bool HasPendingScreenshots() const { return !screenshots.empty(); }
  // Renders the world now and writes it; false when the file could not be written.
  bool SaveScreenshot(World& world, const std::string& path);
  // The latest frame drawn (empty before the first).
  const Image& Screen() const { return rasterizer.Screen(); }

 private:
  HeadlessConfig config;
  HeadlessDevice device{config};
  HeadlessAudio audio;
  std::multimap<uint64_t, std::function<void(Input&)>> script;
  uint64_t frame = 0;
  double now = 0;
  bool bRendering = false;
  SoftwareRasterizer rasterizer;
  std::multimap<uint64_t, std::string> screenshots;
};

}  // namespace engine
