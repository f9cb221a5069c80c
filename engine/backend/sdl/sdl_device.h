#pragma once

#include <SDL.h>

#include "engine/core/device.h"

namespace engine {

// The desktop as a device: the window's drawable is the screen.
class SdlDevice : public Device {
 public:
  // dpiOverride > 0 replaces what the display reports.
  explicit SdlDevice(float dpiOverride = 0) : fixedDpi(dpiOverride) {}

  int ScreenWidth() const override { return width; }
  int ScreenHeight() const override { return height; }
  float Dpi() const override { return dpi; }
  Rect SafeArea() const override { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }
  LanguageCode SystemLanguage() const override { return language; }
  // A desktop has no carrier network and is taken to be online.
  NetworkReachability Reachability() const override { return NetworkReachability::ViaLocalArea; }
  void OpenUrl(const std::string& url) override { OpenUrlOnDesktop(url); }
  void Quit() override { bQuit = true; }
  bool QuitRequested() const override { return bQuit; }
  // The desktop's screen saver stands in for a phone's screen sleep.
  void SetScreenSleepAllowed(bool bAllowed) override { bAllowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); }
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
  int TargetFrameRate() const { return targetFrameRate; }

  // Re-reads the drawable size and the dpi of the display the window is on; true when the size
  // changed.
  bool Refresh(SDL_Window* window, SDL_Renderer* renderer);

 private:
  static LanguageCode PreferredLanguage();

  int width = 0, height = 0;
  float dpi = 0;
  float fixedDpi;
  LanguageCode language = PreferredLanguage();
  int targetFrameRate = 60;
  bool bQuit = false;
};

}  // namespace engine
