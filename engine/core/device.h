#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

// Interface language codes as stored by the game: the system's language maps onto these.
enum class LanguageCode : int {
  English = 10,
  French = 14,
  German = 15,
  Japanese = 22,
  Korean = 23,
  Russian = 30,
  Spanish = 34,
  Unknown = 42,
};

// "ko_KR.UTF-8", "ja", "de-DE" ... -> code; anything else is Unknown.
LanguageCode LanguageFromLocale(const std::string& locale);

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

// What the game may ask of the device it runs on.
class Device {
 public:
  virtual ~Device() = default;
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  virtual float Dpi() const = 0;
  // In screen pixels, origin bottom-left.
  virtual Rect SafeArea() const = 0;
  virtual LanguageCode SystemLanguage() const = 0;
  virtual NetworkReachability Reachability() const = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Quit() = 0;
  virtual bool QuitRequested() const = 0;
  // false holds the screen awake while the game is in front; while it is away (a hidden page, another
  // app) the platform lets the screen sleep and holds it again on return. Matters on phones; a
  // desktop may ignore it.
  virtual void SetScreenSleepAllowed(bool) {}
  virtual void SetTargetFrameRate(int) {}
};

// Opens an address with the desktop's handler, without a shell: the address is one argument.
bool OpenUrlOnDesktop(const std::string& url);

}  // namespace engine
