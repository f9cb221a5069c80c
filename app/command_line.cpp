#include "app/command_line.h"

#include <charconv>
#include <cstdio>

#include "game/state/language.h"

namespace pixeltale {

namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int LanguageCodeFromName(const std::string& name) {
  int code = 0;
  if (ParseNumber(name, code)) return IsSupportedLanguage(code) ? code : 0;
  if (name == "ko") return kKorean;
  for (const auto& language : kLanguages)
    if (name == language.suffix) return language.code;
  return 0;
}

const char* CommandLineUsage() {
  return "options:\n"
         "  --frames N            run N frames (headless default 60), then stop\n"
         "  --scene NAME          start in scene NAME\n"
         "  --puzzle KEY          open picture KEY in the puzzle scene\n"
         "  --tile N              tile N of a cut picture (default 0)\n"
         "  --from SCENE          scene the puzzle returns to (default Main, or the episode of a big picture)\n"
         "  --screen WxH          screen (headless) or window size in pixels\n"
         "  --dpi D               dots per inch reported to the game\n"
         "  --language CODE       interface language: en ko ja de fr es ru or a numeric code\n"
         "  --data-dir DIR        the player's data folder\n"
         "  --screenshot FILE     write a PNG of the screen after the last frame\n"
         "  --screenshot-frame N  ... after frame N instead\n"
         "  --dump-state FILE     write a JSON snapshot of the game state after the last frame\n"
         "  --script FILE         play scripted input (headless)\n";
}

CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc && line.Ok(); ++i) {
    std::string arg = argv[i];
    std::string value;
    auto needValue = [&]() {
      if (i + 1 >= argc) {
        line.error = "missing value after " + arg;
        return false;
      }
      value = argv[++i];
      return true;
    };
    auto number = [&](auto& out) {
      if (needValue() && !ParseNumber(value, out)) line.error = "not a number after " + arg + ": " + value;
    };
    if (arg == "--frames")
      number(line.frames);
    else if (arg == "--scene" && needValue())
      line.scene = value;
    else if (arg == "--puzzle")
      number(line.puzzleKey);
    else if (arg == "--tile")
      number(line.tile);
    else if (arg == "--from" && needValue())
      line.fromScene = value;
    else if (arg == "--screen") {
      if (needValue() && (std::sscanf(value.c_str(), "%dx%d", &line.screenWidth, &line.screenHeight) != 2 ||
                          line.screenWidth <= 0 || line.screenHeight <= 0))
        line.error = "--screen wants WxH, got " + value;
    } else if (arg == "--dpi") {
      if (needValue()) {
        try {
          line.dpi = std::stof(value);
        } catch (...) {
          line.error = "not a number after --dpi: " + value;
        }
      }
    } else if (arg == "--language") {
      if (needValue() && (line.language = LanguageCodeFromName(value)) == 0)
        line.error = "unknown language " + value;
    } else if (arg == "--data-dir" && needValue())
      line.dataDir = value;
    else if (arg == "--screenshot" && needValue())
      line.screenshot = value;
    else if (arg == "--screenshot-frame")
      number(line.screenshotFrame);
    else if (arg == "--dump-state" && needValue())
      line.dumpState = value;
    else if (arg == "--script" && needValue())
      line.script = value;
    else if (line.Ok())
      line.error = "unknown option " + arg;
  }
  return line;
}

}  // namespace pixeltale
