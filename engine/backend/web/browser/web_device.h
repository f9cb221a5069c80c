#pragma once

#include "engine/backend/web/web_input.h"
#include "engine/core/device.h"

namespace engine {

// The browser page as a device: the canvas's pixels are the screen, the device pixel ratio gives
// the dots per inch, the page's safe-area insets the safe area.
class WebDevice : public Device {
 public:
  WebDevice();

  int ScreenWidth() const override { return canvas.pixelWidth; }
  int ScreenHeight() const override { return canvas.pixelHeight; }
  float Dpi() const override { return dpi; }
  Rect SafeArea() const override { return safeArea; }
  LanguageCode SystemLanguage() const override { return language; }
  NetworkReachability Reachability() const override;
  // In a new tab, web addresses only.
  void OpenUrl(const std::string& url) override;
  void Quit() override { bQuit = true; }
  bool QuitRequested() const override { return bQuit; }
  // Through the page's screen wake lock, where the browser has one (secure pages only).
  void SetScreenSleepAllowed(bool bAllowed) override;

  // Sizes the canvas's drawing buffer to its size on the page times the pixel ratio and re-reads
  // the insets; true when the screen's size changed.
  bool Refresh(const char* canvasSelector);
  const CanvasMetrics& Canvas() const { return canvas; }

 private:
  CanvasMetrics canvas;
  float dpi = 160;
  Rect safeArea;
  LanguageCode language;
  bool bQuit = false;
};

}  // namespace engine
