#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/backend/sdl/sdl_audio_device.h"
#include "engine/backend/sdl/sdl_device.h"
#include "engine/backend/sdl/sdl_input.h"
#include "engine/backend/sdl/sdl_render_backend.h"
#include "engine/core/platform.h"

namespace engine {

struct SdlConfig {
  std::string title;
  // Window size in pixels; 0 gives a phone's 9:16 at 90% of the display's height.
  int width = 0, height = 0;
  // Where the screenshot key (Return) saves; empty: the working folder.
  std::string screenshotFolder;
  // Dots per inch reported to the game; 0: the display's own.
  float dpi = 0;
  bool bAudio = true;
  // Off for measuring frame times; without vsync the device's target frame rate paces the loop.
  bool bVsync = true;
};

// The desktop: a resizable window drawn through SDL's renderer (on the GPU when there is one),
// mouse and touch as fingers, Escape as the back key, sound through SDL's audio device.
class SdlPlatform : public Platform {
 public:
  explicit SdlPlatform(SdlConfig config);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // False when the window or its renderer could not be made; the reason is in the log.
  bool IsOpen() const { return renderer != nullptr; }
  const char* RendererName() const { return rendererName.c_str(); }

  Device& GetDevice() override { return device; }
  bool PumpEvents(Input& input) override;
  double Now() override;
  float NextFrameDelta() override;
  void Present(World& world) override;
  AudioSink* GetAudioSink() override { return audio ? audio->Sink() : nullptr; }

  // Writes a PNG of the screen as drawn in frame `frame` (1 = the first frame).
  void RequestScreenshot(uint64_t frame, std::string path);
  bool HasPendingScreenshots() const { return !screenshots.empty(); }
  uint64_t FrameNumber() const { return frame; }

 private:
  void SaveScreen(const std::string& path);
  std::string NextScreenshotPath() const;
  WindowMetrics Metrics() const;
  void HoldFrameRate();

  SdlConfig config;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::string rendererName;
  bool bVsync = false;
  std::unique_ptr<SdlRenderBackend> backend;
  std::unique_ptr<SdlAudioDevice> audio;
  SdlDevice device;
  SdlInput input;
  uint64_t frame = 0;
  uint64_t startCounter = 0;
  double lastFrameTime = -1;
  double lastPumpTime = 0;
  bool bScreenshotKey = false;
  std::multimap<uint64_t, std::string> screenshots;
};

}  // namespace engine
