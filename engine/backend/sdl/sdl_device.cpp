/*
 * Asks SDL for the user's language and for the window's size and dpi, with a fallback for each.
 * Refresh stores what it finds for the getters to return.
 */
#include "engine/backend/sdl/sdl_device.h"

#include <cstdlib>
#include <string>

namespace engine {

namespace {
// What phones of the first Android generation reported; a fair guess for an unknown display.
constexpr float kFallbackDpi = 160;
}  // namespace

LanguageCode SdlDevice::PreferredLanguage() {
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // Copied before SDL_free releases the memory it points into.
    std::string first = locales[0].language ? locales[0].language : "";
    SDL_free(locales);
    if (!first.empty()) return LanguageFromLocale(first);
  }
  const char* lang = std::getenv("LANG");
  return LanguageFromLocale(lang ? lang : "");
}

bool SdlDevice::Refresh(SDL_Window* window, SDL_Renderer* renderer) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) SDL_GetWindowSize(window, &w, &h);
  // A positive fixedDpi skips the display query; a failed query or a result of zero ends at
  // kFallbackDpi.
  float diagonal = fixedDpi;
  if (diagonal <= 0 && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &diagonal, nullptr, nullptr) != 0)
    diagonal = 0;
  if (diagonal <= 0) diagonal = kFallbackDpi;
  dpi = diagonal;
  bool bChanged = w != width || h != height;
  width = w;
  height = h;
  return bChanged;
}

}  // namespace engine
