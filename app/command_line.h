#pragma once

#include <optional>
#include <string>

namespace pixeltale {

// What both executables accept on their command line.
struct CommandLine {
  long frames = -1;              // headless: frames to run (default 60); window: quit after N frames
  std::string scene;             // start in this scene instead of the first one
  int puzzleKey = 0;             // open this picture in the puzzle scene
  int tile = 0;
  std::string fromScene;         // where the puzzle returns to
  int screenWidth = 0, screenHeight = 0;
  float dpi = 0;
  int safeInsets[4] = {-1, -1, -1, -1};  // headless: left, top, right, bottom, off while negative
  int language = 0;              // interface language code to store before start
  std::string dataDir;
  std::string cloudFolder;  // stored as the cloud folder setting before start
  std::string cloudAddress;  // and the WebDAV address and user
  std::string cloudUser;
  std::string screenshot;
  long screenshotFrame = -1;     // default: after the last frame
  std::string dumpState;
  std::string script;
  bool bEdit = false;            // the development edit button over every scene
  std::string error;             // set when parsing failed

  bool Ok() const { return error.empty(); }
};

CommandLine ParseCommandLine(int argc, char** argv);
const char* CommandLineUsage();

// "en", "ko", ... or a numeric code -> language code; 0 when unknown.
int LanguageCodeFromName(const std::string& name);

}  // namespace pixeltale
