/*
 * Checks that command line options accept values at their limits and refuse those beyond them with
 * a message naming the option. A table of single options covers the errors, and one combined line
 * then confirms that accepted values reach their fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

// Takes the arguments by value so that it can put a program name in front, where argv[0] is
// expected.
pixeltale::CommandLine Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "pixeltale-headless");
  // The pointers lead into the strings of args, so args must not change once this is filled.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  return pixeltale::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLineTest, NumbersOutsideTheirLimitsAreErrors) {
  struct Case {
    std::vector<std::string> args;
    const char* error;  // part of the message; empty: accepted
  };
  // Limits are tested in pairs where possible, such as 8192 with 8193 and 9999 with 10000.
  // 65536x65536 is there because its product, 2 to the 32nd, does not fit in 32 bits.
  const Case cases[] = {
      {{"--screen", "720x1280"}, ""},
      {{"--screen", "8192x8192"}, ""},
      {{"--screen", "8193x100"}, "--screen wants WxH with sides from 1 to 8192 pixels, got 8193x100"},
      {{"--screen", "65536x65536"}, "sides from 1 to 8192"},
      {{"--screen", "100x100junk"}, "got 100x100junk"},
      {{"--screen", "100x"}, "--screen wants WxH"},
      {{"--screen", "0x100"}, "--screen wants WxH"},
      {{"--screen", "-5x100"}, "--screen wants WxH"},
      {{"--frames", "0"}, ""},
      {{"--frames", "100000000"}, ""},
      {{"--frames", "-1"}, "--frames wants a number from 0 to 100000000, got -1"},
      {{"--frames", "100000001"}, "--frames wants a number from 0"},
      {{"--frames", "60x"}, "got 60x"},
      {{"--screenshot-frame", "-3"}, "--screenshot-frame wants a number from 0"},
      {{"--tile", "9999"}, ""},
      {{"--tile", "10000"}, "--tile wants a number from 0 to 9999"},
      {{"--tile", "-1"}, "--tile wants"},
      {{"--puzzle", "0"}, "--puzzle wants a number from 1"},
      {{"--puzzle", "99999999999"}, "--puzzle wants"},
      {{"--dpi", "96.5"}, ""},
      {{"--dpi", "inf"}, "--dpi wants a number from 1 to 2000, got inf"},
      {{"--dpi", "nan"}, "--dpi wants"},
      {{"--dpi", "96abc"}, "--dpi wants"},
      {{"--dpi", "0"}, "--dpi wants"},
      {{"--safe-insets", "0,96,0,48"}, ""},
      {{"--safe-insets", "0,96,0"}, "--safe-insets wants L,T,R,B in pixels from 0 to 8192, got 0,96,0"},
      {{"--safe-insets", "0,96,0,48,1"}, "--safe-insets wants"},
      {{"--safe-insets", "0,-1,0,48"}, "--safe-insets wants"},
      {{"--safe-insets", "0,,0,48"}, "--safe-insets wants"},
      {{"--frames"}, "missing value after --frames"},
  };
  for (const Case& c : cases) {
    pixeltale::CommandLine line = Parse(c.args);
    // Labels a failure with its input; the missing value case has just one argument, hence the
    // size check.
    std::string shown = c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
    if (*c.error == '\0')
      EXPECT_TRUE(line.Ok()) << shown << ": " << line.error;
    else
      EXPECT_NE(line.error.find(c.error), std::string::npos) << shown << ": " << line.error;
  }
  // The insets are all different from one another, so a mixed-up order would show: left 10, top
  // 96, right 20, bottom 48.
  pixeltale::CommandLine line =
      Parse({"--screen", "720x1280", "--frames", "0", "--dpi", "96.5", "--safe-insets", "10,96,20,48"});
  EXPECT_EQ(line.screenWidth, 720);
  EXPECT_EQ(line.screenHeight, 1280);
  EXPECT_EQ(line.frames, 0);
  EXPECT_FLOAT_EQ(line.dpi, 96.5f);
  // Index 1 is the top and 3 the bottom, following L,T,R,B.
  EXPECT_EQ(line.safeInsets[1], 96);
  EXPECT_EQ(line.safeInsets[3], 48);
}

}  // namespace
