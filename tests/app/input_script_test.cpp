/*
 * Checks the limits on input scripts: frames per command, frames over the whole script, and file
 * size.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/input_script.h"
#include "tests/support/headless_app.h"

namespace {

TEST(InputScriptTest, FrameCountsAndTheWholeScriptHaveLimits) {
  struct Case {
    std::string script;
    const char* error;  // part of the message; empty: accepted
  };
  // Waits add up across lines: a key after 99999999 frames passes, but one more frame of waiting
  // puts it at 100000000, and the error names the key's line, 3.
  const Case cases[] = {
      {"pinch 1 1 2 2 -> 3 3 4 4 600\n", ""},
      {"pinch 1 1 2 2 -> 3 3 4 4 601\n", "line 1: pinch wants x1 y1 x2 y2 -> x1 y1 x2 y2 FRAMES (pixels, FRAMES from 1 to 600)"},
      {"pinch 1 1 2 2 -> 3 3 4 4 2000000000\n", "FRAMES from 1 to 600"},
      {"wait 100000000\n", ""},
      {"wait 100000001\n", "line 1: wait wants a frame count from 1 to 100000000"},
      {"wait 99999999\nkey escape\n", ""},
      {"wait 99999999\nwait 1\nkey escape\n", "line 3: the script runs past frame 100000000"},
      {"wait 99999990\npinch 1 1 2 2 -> 3 3 4 4 9\n", "line 2: the script runs past frame"},
  };
  for (const Case& c : cases) {
    pixeltale::ParsedScript parsed = pixeltale::ParseInputScript(c.script);
    if (*c.error == '\0')
      EXPECT_TRUE(parsed.Ok()) << c.script << parsed.error;
    else
      EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.script << parsed.error;
  }
}

TEST(InputScriptTest, AScriptFileLargerThanTheLimitIsNotRead) {
  testing_support::TempDir dir;
  const std::string path = dir.Path() + "/script.txt";
  // The "#" and 4 MiB less one dashes make exactly 4 MiB. The unnamed stream closes at the end of
  // the statement, so the file is complete before it is read.
  std::ofstream(path) << "#" << std::string(4 * 1024 * 1024 - 1, '-');
  EXPECT_TRUE(pixeltale::ReadInputScript(path).Ok()) << "a comment up to the limit";
  // One more byte crosses the limit.
  std::ofstream(path, std::ios::app) << "\n";
  EXPECT_EQ(pixeltale::ReadInputScript(path).error, "larger than 4 MiB, the limit for a script");
  // This device never ends and reports no useful size, so the limit has to hold while reading.
  EXPECT_EQ(pixeltale::ReadInputScript("/dev/zero").error, "larger than 4 MiB, the limit for a script");
  EXPECT_EQ(pixeltale::ReadInputScript(dir.Path() + "/missing.txt").error, "cannot be read");
}

}  // namespace
