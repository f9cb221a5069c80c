#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace engine {
class HeadlessPlatform;
class World;
}  // namespace engine

namespace pixeltale {

// A point of a script: screen pixels, or a board cell of the puzzle scene (its centre; may be
// fractional or off the board) converted when the action is applied.
struct ScriptPoint {
  bool bCell = false;
  engine::Vec2 at;
};

// One line of an input script.
struct ScriptAction {
  enum class Kind { Down, Move, Up, Pinch, Wheel, Key, KeyDown, KeyUp, Wait, Device, Tap, Type };
  Kind kind = Kind::Wait;
  int line = 0;
  ScriptPoint point;
  int finger = 0;
  engine::Vec2 pinchFrom[2], pinchTo[2];
  int frames = 0;  // wait: frames to advance; pinch: frames the fingers take to move
  float wheelDelta = 0;
  engine::Key key = engine::Key::Escape;
  std::string device;
  std::string text;  // tap: a control's node name or label; type: the text typed
};

struct ParsedScript {
  std::vector<ScriptAction> actions;
  std::string error;  // "line N: ..." for the first malformed line
  bool Ok() const { return error.empty(); }
};

ParsedScript ParseInputScript(const std::string& text);
// Reads and parses a script file; a file that cannot be read or is larger than kMaxScriptBytes
// is an error.
ParsedScript ReadInputScript(const std::string& path);

// Plays a parsed script into a headless platform's frames: each action applies before the
// next frame, `wait N` lets N frames pass; `tap TEXT` presses a control in one frame and lifts
// in the next. The stylus is chosen by the latest `device` line:
// a name containing "Pen" or "pen" makes down / move / up the mouse's first button.
class InputScriptPlayer {
 public:
  InputScriptPlayer(engine::HeadlessPlatform& platform, engine::World& world);
  InputScriptPlayer(const InputScriptPlayer&) = delete;
  InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

  // Queues the actions from frame `first` on; returns the last frame the script acts on.
  uint64_t Schedule(const std::vector<ScriptAction>& actions, uint64_t first = 1);
  // Actions that could not be applied (a cell with no puzzle board on screen, a tap on a
  // control that is not there).
  int Failures() const { return failures; }

 private:
  void Queue(uint64_t frame, const ScriptAction& action, bool bStylus);
  bool Resolve(const ScriptAction& action, engine::Vec2& screen);
  void QueueTap(uint64_t frame, const ScriptAction& action);

  engine::HeadlessPlatform& platform;
  engine::World& world;
  int failures = 0;
};

}  // namespace pixeltale
