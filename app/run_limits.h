#pragma once

#include <cstddef>

namespace pixeltale {

// Ceilings on what the command line and input scripts may ask for, each far beyond what a
// device or a test run needs, so that a mistyped or hostile value fails with a message
// instead of exhausting memory.

// A screen or window side: 8K displays are 7680 wide.
inline constexpr int kMaxScreenSide = 8192;
// Dots per inch: phones reach about 800.
inline constexpr int kMaxDpi = 2000;
// Frames of one run (also the frame of a screenshot, and the frames a script spans): over 19
// days at 60 frames a second.
inline constexpr long kMaxFrames = 100'000'000;
// A tile index: a picture of 100 x 100 tiles.
inline constexpr int kMaxTileIndex = 9999;
// A pinch's movement: ten seconds at 60 frames a second; its frames are queued when the script
// is scheduled.
inline constexpr int kMaxPinchFrames = 600;
// An input script file: a whole game played by hand is a few hundred KiB.
inline constexpr size_t kMaxScriptBytes = 4 * 1024 * 1024;

}  // namespace pixeltale
