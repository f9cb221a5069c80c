#include "engine/backend/web/browser/web_device.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {

// The first of the browser's preferred languages the game speaks, else the first one.
EM_JS(char*, PreferredLanguageTag, (), {
  var tags = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language || ""];
  var known = ["en", "ko", "ja", "de", "fr", "es", "ru"];
  var chosen = tags[0] || "";
  for (var i = 0; i < tags.length; ++i) {
    if (known.indexOf(String(tags[i]).slice(0, 2).toLowerCase()) >= 0) { chosen = tags[i]; break; }
  }
  return allocateUTF8(String(chosen));
});

// The page's safe-area insets in CSS pixels, read through an element padded by them (the page
// gives it `padding: env(safe-area-inset-*)`); zero without one.
EM_JS(void, ReadSafeAreaInsets, (float* insets), {
  var probe = document.getElementById("safe-area-probe");
  var style = probe ? getComputedStyle(probe) : null;
  var sides = ["top", "right", "bottom", "left"];
  for (var i = 0; i < 4; ++i)
    HEAPF32[(insets >> 2) + i] = style ? (parseFloat(style.getPropertyValue("padding-" + sides[i])) || 0) : 0;
});

EM_JS(int, IsTouchScreen, (), {
  return (window.matchMedia && window.matchMedia("(pointer: coarse)").matches) ? 1 : 0;
});

EM_JS(int, IsOnline, (), { return navigator.onLine === false ? 0 : 1; });

EM_JS(void, OpenInNewTab, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});

// Holds the screen awake while the game wants it. The browser drops a wake lock whenever the page is
// hidden, so the lock is asked for again each time the page shows while it is still wanted; a lock
// granted after the game stopped wanting it is handed straight back. Browsers without the lock, or
// pages served without https, simply let the screen sleep.
EM_JS(void, WantScreenAwake, (int bWanted), {
  var wake = Module.pixeltaleWakeLock || (Module.pixeltaleWakeLock = {wanted: false, lock: null, listening: false});
  wake.wanted = !!bWanted;
  if (!navigator.wakeLock) return;
  var acquire = function() {
    if (!wake.wanted || wake.lock || document.visibilityState !== "visible") return;
    navigator.wakeLock.request("screen").then(function(lock) {
      if (!wake.wanted) { lock.release(); return; }
      wake.lock = lock;
      lock.addEventListener("release", function() { if (wake.lock === lock) wake.lock = null; });
    }).catch(function() {});
  };
  if (!wake.listening) {
    wake.listening = true;
    document.addEventListener("visibilitychange", acquire);
  }
  if (wake.wanted) acquire();
  else if (wake.lock) { wake.lock.release(); wake.lock = null; }
});

}  // namespace

WebDevice::WebDevice() {
  char* tag = PreferredLanguageTag();
  language = LanguageFromLocale(tag);
  free(tag);
}

NetworkReachability WebDevice::Reachability() const {
  return IsOnline() ? NetworkReachability::ViaLocalArea : NetworkReachability::NotReachable;
}

void WebDevice::SetScreenSleepAllowed(bool bAllowed) { WantScreenAwake(bAllowed ? 0 : 1); }

void WebDevice::OpenUrl(const std::string& url) {
  // Only web addresses: a script address would run in the game's own page.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    Log::Warning("refusing to open a non-web address: ", url);
    return;
  }
  OpenInNewTab(url.c_str());
}

bool WebDevice::Refresh(const char* canvasSelector) {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(canvasSelector, &cssWidth, &cssHeight);
  double ratio = emscripten_get_device_pixel_ratio();
  if (ratio <= 0) ratio = 1;
  int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  bool bChanged = width != canvas.pixelWidth || height != canvas.pixelHeight;
  if (bChanged) emscripten_set_canvas_element_size(canvasSelector, width, height);
  canvas = {width, height, static_cast<float>(cssWidth > 0 ? cssWidth : 1), static_cast<float>(cssHeight > 0 ? cssHeight : 1)};
  dpi = DpiFromPixelRatio(ratio, IsTouchScreen() != 0);

  float insets[4] = {0, 0, 0, 0};  // top, right, bottom, left
  ReadSafeAreaInsets(insets);
  float perCss = static_cast<float>(width) / canvas.cssWidth;
  float left = insets[3] * perCss, right = insets[1] * perCss, top = insets[0] * perCss, bottom = insets[2] * perCss;
  safeArea = {left, bottom, std::max(0.0f, width - left - right), std::max(0.0f, height - top - bottom)};
  return bChanged;
}

}  // namespace engine
