/*
 * Turns the program's arguments into a CommandLine and builds the help text that lists the
 * options. ParseCommandLine walks the arguments once; names and paths are stored as they come,
 * while numbers, sizes and insets go through small parsers that enforce the limits of
 * run_limits.h. The first problem is stored in the error field and ends the walk, so a caller has
 * to check Ok() before using the other fields, which may already hold values from earlier
 * arguments.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "app/run_limits.h"
#include "engine/core/limited_read.h"
#include "game/state/language.h"

namespace pixeltale {

namespace {

// A number counts only when it fills the whole text, so "12px", " 12" and "+12" fail. The finite
// check matters for a float target: from_chars accepts "nan" and "inf", and a NaN would slip
// through a later range test because its comparisons are false.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(static_cast<double>(out));
}

// "WxH" with nothing around it, each side within the screen limit.
bool ParseScreenSize(const std::string& text, int& width, int& height) {
  // "1080x1920" splits into "1080" and "1920"; a second x would stay in the height text and make
  // it fail as a number.
  size_t by = text.find('x');
  return by != std::string::npos && ParseNumber(text.substr(0, by), width) && ParseNumber(text.substr(by + 1), height) &&
         width >= 1 && width <= kMaxScreenSide && height >= 1 && height <= kMaxScreenSide;
}

// "L,T,R,B": four insets within the screen limit.
bool ParseInsets(const std::string& text, int (&insets)[4]) {
  size_t at = 0;
  for (int k = 0; k < 4; ++k) {
    // The last inset runs to the end of the text instead of to a comma. In "0,44,0,34" the pieces
    // start at 0, 2, 5 and 7; a fifth value would leave "34,5" as the last piece, which is no
    // number.
    size_t comma = k < 3 ? text.find(',', at) : text.size();
    if (comma == std::string::npos || !ParseNumber(text.substr(at, comma - at), insets[k]) || insets[k] < 0 ||
        insets[k] > kMaxScreenSide)
      return false;
    at = comma + 1;
  }
  return true;
}

}  // namespace

int LanguageCodeFromName(const std::string& name) {
  int code = 0;
  // A numeric text is settled here: an unsupported number gives 0 and is not tried as a name.
  if (ParseNumber(name, code)) return IsSupportedLanguage(code) ? code : 0;
  if (name == "ko") return kKorean;
  for (const auto& language : kLanguages)
    if (name == language.suffix) return language.code;
  return 0;
}

const char* CommandLineUsage() {
  // Static because the caller gets a pointer into this string, which has to outlive the call. The
  // limits come from the constants, so the help follows a change in them.
  static const std::string usage =
      "options:\n"
      "  --frames N            run N frames (0 to " + std::to_string(kMaxFrames) + "; headless default 60), then stop\n"
      "  --scene NAME          start in scene NAME\n"
      "  --puzzle KEY          open picture KEY (1 or more) in the puzzle scene\n"
      "  --tile N              tile N (0 to " + std::to_string(kMaxTileIndex) + ") of a cut picture (default 0)\n"
      "  --from SCENE          scene the puzzle returns to (default Main, or the episode of a big picture)\n"
      "  --screen WxH          screen (headless) or window size in pixels, sides 1 to " +
      std::to_string(kMaxScreenSide) + "\n"
      "  --dpi D               dots per inch reported to the game (1 to " + std::to_string(kMaxDpi) + ")\n"
      "  --safe-insets L,T,R,B headless: the safe area's insets from each screen edge, in pixels\n"
      "  --language CODE       interface language: en ko ja de fr es ru or a numeric code\n"
      "  --data-dir DIR        the player's data folder\n"
      "  --cloud-folder DIR    keep the cloud copy of the progress in DIR (a synced folder)\n"
      "  --cloud-address URL   keep it on a WebDAV server instead (http or https)\n"
      "  --cloud-user NAME     the WebDAV user; the password is the data folder's CloudPassword file\n"
      "  --screenshot FILE     write a PNG of the screen after the last frame\n"
      "  --screenshot-frame N  ... after frame N instead\n"
      "  --dump-state FILE     write a JSON snapshot of the game state after the last frame\n"
      "  --script FILE         play scripted input (headless; up to " + engine::ByteCountText(kMaxScriptBytes) + ")\n"
      "  --edit                show the development edit button over every scene\n";
  return usage.c_str();
}

CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc && line.Ok(); ++i) {
    std::string arg = argv[i];
    std::string value;
    // Takes the next argument whatever it looks like, so "--tile -1" reaches the range check.
    // Advancing i keeps the value from being read as an option afterwards.
    auto needValue = [&]() {
      if (i + 1 >= argc) {
        line.error = "missing value after " + arg;
        return false;
      }
      value = argv[++i];
      return true;
    };
    // Both bounds are allowed values. When the value is missing, the range message is skipped and
    // the error from needValue stands.
    auto numberIn = [&](auto& out, auto lowest, auto highest) {
      if (needValue() && (!ParseNumber(value, out) || out < lowest || out > highest))
        line.error = arg + " wants a number from " + std::to_string(lowest) + " to " + std::to_string(highest) +
                     ", got " + value;
    };
    // A branch with needValue() in its condition falls through the rest of the chain when the
    // value is missing. The Ok() test on the last branch then keeps "missing value" from being
    // replaced by "unknown option".
    if (arg == "--frames")
      numberIn(line.frames, 0L, kMaxFrames);
    else if (arg == "--scene" && needValue())
      line.scene = value;
    else if (arg == "--puzzle")
      numberIn(line.puzzleKey, 1, std::numeric_limits<int>::max());
    else if (arg == "--tile")
      numberIn(line.tile, 0, kMaxTileIndex);
    else if (arg == "--from" && needValue())
      line.fromScene = value;
    else if (arg == "--screen") {
      if (needValue() && !ParseScreenSize(value, line.screenWidth, line.screenHeight))
        line.error = "--screen wants WxH with sides from 1 to " + std::to_string(kMaxScreenSide) + " pixels, got " + value;
    } else if (arg == "--dpi") {
      numberIn(line.dpi, 1, kMaxDpi);
    } else if (arg == "--safe-insets") {
      if (needValue() && !ParseInsets(value, line.safeInsets))
        line.error = "--safe-insets wants L,T,R,B in pixels from 0 to " + std::to_string(kMaxScreenSide) + ", got " + value;
    } else if (arg == "--language") {
      // 0 can serve as the failure sign because StartGame also reads it as no language given.
      if (needValue() && (line.language = LanguageCodeFromName(value)) == 0)
        line.error = "unknown language " + value;
    } else if (arg == "--data-dir" && needValue())
      line.dataDir = value;
    else if (arg == "--cloud-folder" && needValue())
      line.cloudFolder = value;
    else if (arg == "--cloud-address" && needValue())
      line.cloudAddress = value;
    else if (arg == "--cloud-user" && needValue())
      line.cloudUser = value;
    else if (arg == "--screenshot" && needValue())
      line.screenshot = value;
    else if (arg == "--screenshot-frame")
      numberIn(line.screenshotFrame, 0L, kMaxFrames);
    else if (arg == "--dump-state" && needValue())
      line.dumpState = value;
    else if (arg == "--script" && needValue())
      line.script = value;
    else if (arg == "--edit")
      line.bEdit = true;
    else if (line.Ok())
      line.error = "unknown option " + arg;
  }
  return line;
}

}  // namespace pixeltale
