/*
 * Turns the text of an input script into actions and plays them as input on the headless platform.
 * Parsing checks the whole script first and stops at the first bad line, so a malformed script
 * yields no actions. Schedule then gives each action its frame and queues callbacks on the
 * platform, which run later, while the application runs. Board cells and control names are looked
 * up inside those callbacks, because their places are known only at that frame. A lookup that
 * fails is logged and counted in failures, and the script goes on.
 */
#include "app/input_script.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>

#include "app/run_limits.h"
#include "app/ui_elements.h"
#include "engine/backend/headless/headless_platform.h"
#include "engine/core/limited_read.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/board/board_cell_point.h"
#include "game/board/board_pointer.h"
#include "game/puzzle/ingame.h"

namespace pixeltale {

namespace {

struct KeyName {
  const char* name;
  engine::Key key;
};
// Names are matched exactly, in lower case. The error text in ParseLine lists them by hand, so a
// new key has to be added there too.
constexpr KeyName kKeyNames[] = {
    {"escape", engine::Key::Escape}, {"return", engine::Key::Return}, {"space", engine::Key::Space},
    {"backspace", engine::Key::Backspace}, {"left", engine::Key::Left}, {"right", engine::Key::Right},
    {"up", engine::Key::Up}, {"down", engine::Key::Down}, {"tab", engine::Key::Tab},
    {"shift", engine::Key::Shift}, {"ctrl", engine::Key::Control}, {"z", engine::Key::Z},
    {"x", engine::Key::X}, {"y", engine::Key::Y}, {"plus", engine::Key::Plus}, {"minus", engine::Key::Minus},
};

bool ParseFloat(const std::string& text, float& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// The whole word has to be an integer: "3x" and "2.5" both fail. They can still leave the leading
// digits in out, so the result must be checked before out is used.
bool ParseInt(const std::string& text, int& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

// Needs three words from index at on: the unit and two coordinates. Further words are left for the
// caller to judge.
bool ParsePoint(const std::vector<std::string>& words, size_t at, ScriptPoint& point) {
  if (words.size() < at + 3 || (words[at] != "CELL" && words[at] != "PX")) return false;
  point.bCell = words[at] == "CELL";
  return ParseFloat(words[at + 1], point.at.x) && ParseFloat(words[at + 2], point.at.y);
}

// What follows the first word, inner spaces kept: a device name may have several words.
std::string RestAfterVerb(const std::string& raw, const std::string& verb) {
  // Only blanks can stand before the verb, so the first match is the verb itself. "  tap  New Game
  // " gives "New Game". The carriage return counts as blank, so a file with Windows line ends
  // gives the same names.
  const char* kBlank = " \t\r";
  size_t start = raw.find_first_not_of(kBlank, raw.find(verb) + verb.size());
  if (start == std::string::npos) return "";
  return raw.substr(start, raw.find_last_not_of(kBlank) + 1 - start);
}

// The error text for a malformed line, empty when the line is sound.
std::string ParseLine(const std::vector<std::string>& words, const std::string& raw, ScriptAction& action) {
  // The caller skips lines without words, so there is a first word to read.
  const std::string& verb = words[0];
  if (verb == "down" || verb == "move" || verb == "up") {
    action.kind = verb == "down" ? ScriptAction::Kind::Down
                  : verb == "move" ? ScriptAction::Kind::Move
                                   : ScriptAction::Kind::Up;
    // Without a fifth word the finger stays 0, the default of ScriptAction.
    bool bFinger = words.size() == 5;
    if ((words.size() != 4 && !bFinger) || !ParsePoint(words, 1, action.point) ||
        (bFinger && (!ParseInt(words[4], action.finger) || action.finger < 0 || action.finger > 9)))
      return verb + " wants CELL|PX x y [FINGER 0-9]";
    return "";
  }
  if (verb == "pinch") {
    action.kind = ScriptAction::Kind::Pinch;
    // The eleven words are the verb, four start numbers, the arrow, four end numbers and the frame
    // count. These points are plain pixels, with no CELL or PX word.
    bool bOk = words.size() == 11 && words[5] == "->" && ParseInt(words[10], action.frames) && action.frames >= 1 &&
               action.frames <= kMaxPinchFrames;
    // Finger 0 reads words 1, 2 and 6, 7; finger 1 reads words 3, 4 and 8, 9. Testing bOk first
    // keeps a line with too few words from being indexed.
    for (int i = 0; bOk && i < 2; ++i)
      bOk = ParseFloat(words[1 + 2 * i], action.pinchFrom[i].x) && ParseFloat(words[2 + 2 * i], action.pinchFrom[i].y) &&
            ParseFloat(words[6 + 2 * i], action.pinchTo[i].x) && ParseFloat(words[7 + 2 * i], action.pinchTo[i].y);
    return bOk ? ""
               : "pinch wants x1 y1 x2 y2 -> x1 y1 x2 y2 FRAMES (pixels, FRAMES from 1 to " +
                     std::to_string(kMaxPinchFrames) + ")";
  }
  if (verb == "wheel") {
    action.kind = ScriptAction::Kind::Wheel;
    bool bOk = words.size() == 5 && ParsePoint(words, 1, action.point) && ParseFloat(words[4], action.wheelDelta);
    return bOk ? "" : "wheel wants CELL|PX x y DELTA";
  }
  if (verb == "key" || verb == "keydown" || verb == "keyup") {
    action.kind = verb == "key" ? ScriptAction::Kind::Key
                                : verb == "keydown" ? ScriptAction::Kind::KeyDown : ScriptAction::Kind::KeyUp;
    if (words.size() == 2)
      for (const KeyName& k : kKeyNames)
        if (words[1] == k.name) {
          action.key = k.key;
          return "";
        }
    return verb + " wants one of escape return space backspace left right up down tab shift ctrl z x y plus minus";
  }
  if (verb == "wait") {
    action.kind = ScriptAction::Kind::Wait;
    // At least one frame, so a wait moves the script forward.
    bool bOk = words.size() == 2 && ParseInt(words[1], action.frames) && action.frames >= 1 &&
               action.frames <= kMaxFrames;
    return bOk ? "" : "wait wants a frame count from 1 to " + std::to_string(kMaxFrames);
  }
  if (verb == "device") {
    action.kind = ScriptAction::Kind::Device;
    // Taken from the raw line, since joining the split words would lose the exact spacing inside
    // the name.
    action.device = RestAfterVerb(raw, verb);
    return action.device.empty() ? "device wants a name" : "";
  }
  if (verb == "tap") {
    action.kind = ScriptAction::Kind::Tap;
    action.text = RestAfterVerb(raw, verb);
    return action.text.empty() ? "tap wants a control's name or label" : "";
  }
  if (verb == "type") {
    action.kind = ScriptAction::Kind::Type;
    action.text = RestAfterVerb(raw, verb);
    return action.text.empty() ? "type wants the text to type" : "";
  }
  return "unknown action '" + verb + "'";
}

// Frames an action occupies when scheduled.
uint64_t FramesSpanned(const ScriptAction& action) {
  switch (action.kind) {
    case ScriptAction::Kind::Wait: return static_cast<uint64_t>(action.frames);
    // The two extra frames are the press and the lift: a pinch of 30 frames takes 32, as in
    // Schedule.
    case ScriptAction::Kind::Pinch: return static_cast<uint64_t>(action.frames) + 2;
    default: return 1;
  }
}

}  // namespace

ParsedScript ParseInputScript(const std::string& text) {
  ParsedScript parsed;
  std::istringstream lines(text);
  std::string raw;
  uint64_t frames = 0;
  // Blank and comment lines are counted too, so the number in a message matches the line in the
  // file.
  for (int number = 1; std::getline(lines, raw); ++number) {
    // A # starts a comment anywhere on the line, so a label, device name or typed text cannot
    // contain one.
    if (size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream in(raw);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    if (words.empty()) continue;
    ScriptAction action;
    // Kept for the messages logged while the script plays, when the text is no longer at hand.
    action.line = number;
    std::string error = ParseLine(words, raw, action);
    // The total is checked after each line, so it cannot grow far past the limit. With two lines
    // of "wait 60000000" the second brings it to 120000000, above 100000000, and is the one
    // reported.
    if (error.empty() && (frames += FramesSpanned(action)) > static_cast<uint64_t>(kMaxFrames))
      error = "the script runs past frame " + std::to_string(kMaxFrames);
    if (!error.empty()) {
      parsed.error = "line " + std::to_string(number) + ": " + error;
      // Drops the lines that were already read, so a caller cannot play half a script.
      parsed.actions.clear();
      return parsed;
    }
    parsed.actions.push_back(action);
  }
  return parsed;
}

ParsedScript ReadInputScript(const std::string& path) {
  // The size has its own message, apart from a file that cannot be read, because the remedy
  // differs.
  engine::LimitedRead read = engine::ReadFileUpTo(path, kMaxScriptBytes);
  if (read.status == engine::LimitedRead::Status::TooLarge)
    return {{}, "larger than " + engine::ByteCountText(kMaxScriptBytes) + ", the limit for a script"};
  if (!read.Ok()) return {{}, "cannot be read"};
  return ParseInputScript(read.text);
}

// Keeps references to both, and the queued callbacks hold a pointer to this player. It has to stay
// alive until the run is over.
InputScriptPlayer::InputScriptPlayer(engine::HeadlessPlatform& headless, engine::World& scriptWorld)
    : platform(headless), world(scriptWorld) {}

// frame is the next free frame and last the latest one the script reaches. From frame 1, a down,
// "wait 10" and an up put the down on frame 1 and the up on frame 12, and 12 is returned.
uint64_t InputScriptPlayer::Schedule(const std::vector<ScriptAction>& actions, uint64_t first) {
  uint64_t frame = first;
  // A script without actions returns the frame before first, which is 0 for the default; the test
  // keeps the unsigned value from wrapping.
  uint64_t last = first > 0 ? first - 1 : 0;
  bool bStylus = false;
  for (const ScriptAction& action : actions) {
    switch (action.kind) {
      case ScriptAction::Kind::Wait:
        frame += static_cast<uint64_t>(action.frames);
        // A wait queues nothing but still moves last, so a wait at the end of a script keeps the
        // run going for those frames.
        last = frame - 1;
        continue;
      case ScriptAction::Kind::Pinch: {
        // Down at the start, N frames of movement, then both fingers lift.
        uint64_t steps = static_cast<uint64_t>(action.frames);
        // The action is copied into the callback, which runs after this loop has ended.
        platform.At(frame, [action](engine::Input& input) {
          for (int i = 0; i < 2; ++i) input.FingerDown(i, action.pinchFrom[i]);
        });
        // t ends at 1, so the fingers are at their end points before they lift. With 4 frames it
        // takes the values 0.25, 0.5, 0.75 and 1.
        for (uint64_t k = 1; k <= steps; ++k) {
          float t = static_cast<float>(k) / static_cast<float>(steps);
          platform.At(frame + k, [action, t](engine::Input& input) {
            for (int i = 0; i < 2; ++i) input.FingerMove(i, engine::Lerp(action.pinchFrom[i], action.pinchTo[i], t));
          });
        }
        platform.At(frame + steps + 1, [action](engine::Input& input) {
          for (int i = 0; i < 2; ++i) input.FingerUp(i, action.pinchTo[i]);
        });
        // A pinch of 4 frames begun on frame 10 moves on 11 to 14 and lifts on 15; the next action
        // gets 16.
        last = frame + steps + 1;
        frame = last + 1;
        continue;
      }
      case ScriptAction::Kind::Device:
        // Followed here in script order, so a device line changes how later points are played and
        // leaves earlier ones alone. The action still goes on to Queue, which sets the name in the
        // input.
        bStylus = IsStylusName(action.device);
        break;
      case ScriptAction::Kind::Tap:
        QueueTap(frame, action);
        last = frame + 1;
        frame = last + 1;
        continue;
      default: break;
    }
    Queue(frame, action, bStylus);
    last = frame;
    ++frame;
  }
  return last;
}

// Actions without a point are queued and return early. The others share the callback at the end,
// which first turns their point into screen pixels.
void InputScriptPlayer::Queue(uint64_t frame, const ScriptAction& action, bool bStylus) {
  using Kind = ScriptAction::Kind;
  switch (action.kind) {
    case Kind::Key:
      platform.At(frame, [action](engine::Input& input) { input.KeyChange(action.key, true); });
      // The release falls on the next frame, which Schedule also gives to the following action.
      // With "key z" then "key x" from frame 1, z is released and x pressed on frame 2.
      platform.At(frame + 1, [action](engine::Input& input) { input.KeyChange(action.key, false); });
      return;
    case Kind::KeyDown:
    case Kind::KeyUp:
      platform.At(frame, [action](engine::Input& input) { input.KeyChange(action.key, action.kind == Kind::KeyDown); });
      return;
    case Kind::Device:
      platform.At(frame, [action](engine::Input& input) { input.SetPointingDeviceName(action.device); });
      return;
    case Kind::Type:
      platform.At(frame, [action](engine::Input& input) { input.TypeText(action.text); });
      return;
    default: break;
  }
  // The point is resolved when the frame comes, because a cell's place on screen depends on the
  // board at that moment. If that fails, the action is dropped.
  platform.At(frame, [this, action, bStylus](engine::Input& input) {
    engine::Vec2 at;
    if (!Resolve(action, at)) return;
    switch (action.kind) {
      case Kind::Down:
        // The stylus acts as the mouse, which is moved first so that the button changes at the
        // right place. The finger number has no effect here.
        if (bStylus) {
          input.MouseMove(at);
          input.MouseButtonChange(0, true);
        } else {
          input.FingerDown(action.finger, at);
        }
        break;
      case Kind::Move:
        if (bStylus)
          input.MouseMove(at);
        else
          input.FingerMove(action.finger, at);
        break;
      case Kind::Up:
        if (bStylus) {
          input.MouseMove(at);
          input.MouseButtonChange(0, false);
        } else {
          input.FingerUp(action.finger, at);
        }
        break;
      case Kind::Wheel:
        // The wheel call carries no position, so the mouse is brought to the point first.
        input.MouseMove(at);
        input.MouseWheel(action.wheelDelta);
        break;
      default: break;
    }
  });
}

void InputScriptPlayer::QueueTap(uint64_t frame, const ScriptAction& action) {
  // Where the press landed, so the lift comes at the same point even if the control moves.
  auto pressed = std::make_shared<std::optional<engine::Vec2>>();
  // The control is searched for on this frame, so a script can tap one that appears during play. A
  // control that is not interactable is still pressed, with a warning and without counting as a
  // failure.
  platform.At(frame, [this, action, pressed](engine::Input& input) {
    std::vector<UiElement> elements = ActiveUiElements(world);
    const UiElement* element = FindUiElement(elements, action.text);
    if (!element) {
      engine::Log::Error("script line ", action.line, ": no active control named or labelled '", action.text, "'");
      ++failures;
      return;
    }
    if (!element->bInteractable)
      engine::Log::Warning("script line ", action.line, ": '", action.text, "' is not interactable now");
    *pressed = element->visible.Center();
    input.FingerDown(0, **pressed);
  });
  // The position is still empty when the control was not found, and then there is no finger to
  // lift.
  platform.At(frame + 1, [pressed](engine::Input& input) {
    if (*pressed) input.FingerUp(0, **pressed);
  });
}

// Writes screen only when it returns true. Pixels pass straight through; a cell needs a puzzle
// scene whose board has started.
bool InputScriptPlayer::Resolve(const ScriptAction& action, engine::Vec2& screen) {
  if (!action.point.bCell) {
    screen = action.point.at;
    return true;
  }
  const Ingame* ingame = world.FindByType<Ingame>();
  if (!ingame || !ingame->IsStarted()) {
    engine::Log::Error("script line ", action.line, ": no puzzle board to find a cell on (wait for the board)");
    ++failures;
    return false;
  }
  screen = CellCentreOnScreen(*ingame, action.point.at);
  return true;
}

}  // namespace pixeltale
