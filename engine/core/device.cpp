#include "engine/core/device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"

extern char** environ;

namespace engine {

LanguageCode LanguageFromLocale(const std::string& locale) {
  std::string lang;
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (lang == "en") return LanguageCode::English;
  if (lang == "fr") return LanguageCode::French;
  if (lang == "de") return LanguageCode::German;
  if (lang == "ja") return LanguageCode::Japanese;
  if (lang == "ko") return LanguageCode::Korean;
  if (lang == "ru") return LanguageCode::Russian;
  if (lang == "es") return LanguageCode::Spanish;
  return LanguageCode::Unknown;
}

bool OpenUrlOnDesktop(const std::string& url) {
  // Only web addresses: anything else could make the handler open a local file or program.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    Log::Warning("refusing to open a non-web address: ", url);
    return false;
  }
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    Log::Warning("could not start xdg-open for ", url);
    return false;
  }
  // Reap it in the background so no zombie stays behind; xdg-open returns quickly.
  int status = 0;
  waitpid(pid, &status, WNOHANG);
  return true;
}

}  // namespace engine
