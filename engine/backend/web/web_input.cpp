#include "engine/backend/web/web_input.h"

#include <optional>

#include "engine/input/input.h"

namespace engine {

namespace {
// The mouse as a touch device of its own; touches are device 0.
constexpr int64_t kMouseDevice = -1;
// Browsers scroll about this many pixels, or lines, per notch of a wheel.
constexpr double kPixelsPerNotch = 100, kLinesPerNotch = 3;

std::optional<engine::Key> KeyFor(std::string_view key) {
  if (key == "Escape" || key == "GoBack" || key == "BrowserBack") return engine::Key::Escape;
  if (key == "Enter") return engine::Key::Return;
  if (key == " ") return engine::Key::Space;
  if (key == "Backspace") return engine::Key::Backspace;
  if (key == "ArrowLeft") return engine::Key::Left;
  if (key == "ArrowRight") return engine::Key::Right;
  if (key == "ArrowUp") return engine::Key::Up;
  if (key == "ArrowDown") return engine::Key::Down;
  if (key == "Tab") return engine::Key::Tab;
  if (key == "F1") return engine::Key::F1;
  if (key == "F2") return engine::Key::F2;
  if (key == "F3") return engine::Key::F3;
  if (key == "F4") return engine::Key::F4;
  if (key == "Shift") return engine::Key::Shift;
  if (key == "Control") return engine::Key::Control;
  // Letters arrive in upper case while Shift is held (Ctrl+Shift+Z is redo).
  if (key == "z" || key == "Z") return engine::Key::Z;
  if (key == "x" || key == "X") return engine::Key::X;
  if (key == "y" || key == "Y") return engine::Key::Y;
  // Plus shares its key with = on most layouts, as on the desktop.
  if (key == "+" || key == "=") return engine::Key::Plus;
  if (key == "-") return engine::Key::Minus;
  return std::nullopt;
}

// The engine counts buttons as 0 left, 1 right, 2 middle.
std::optional<int> ButtonFor(int browserButton) {
  switch (browserButton) {
    case 0: return 0;
    case 1: return 2;
    case 2: return 1;
    default: return std::nullopt;
  }
}
}  // namespace

Vec2 CanvasMetrics::ToScreen(float cssX, float cssY) const {
  float perCssX = cssWidth > 0 ? pixelWidth / cssWidth : 1;
  float perCssY = cssHeight > 0 ? pixelHeight / cssHeight : 1;
  return {cssX * perCssX, pixelHeight - cssY * perCssY};
}

void WebInput::Touches(PointerPhase phase, const std::vector<BrowserTouch>& changed, const CanvasMetrics& canvas) {
  for (const BrowserTouch& touch : changed) {
    DeviceFinger finger{0, touch.identifier};
    Vec2 at = canvas.ToScreen(touch.x, touch.y);
    if (phase == PointerPhase::Down) {
      int id = fingers.Press(finger);
      pending.push_back([id, at](Input& input) {
        input.SetPointingDeviceName("Touchscreen");
        input.FingerDown(id, at);
      });
    } else if (auto id = phase == PointerPhase::Move ? fingers.Find(finger) : fingers.Lift(finger)) {
      pending.push_back([id = *id, at, phase](Input& input) {
        if (phase == PointerPhase::Move)
          input.FingerMove(id, at);
        else if (phase == PointerPhase::Up)
          input.FingerUp(id, at);
        else
          input.FingerCancel(id);
      });
    }
  }
}

void WebInput::Mouse(PointerPhase phase, int browserButton, float x, float y, const CanvasMetrics& canvas) {
  constexpr DeviceFinger kMouse{kMouseDevice, 0};
  Vec2 at = canvas.ToScreen(x, y);
  if (phase == PointerPhase::Move) {
    std::optional<int> id = fingers.Find(kMouse);
    pending.push_back([id, at](Input& input) {
      input.MouseMove(at);
      if (id) input.FingerMove(*id, at);
    });
    return;
  }
  auto button = ButtonFor(browserButton);
  if (!button) return;
  bool bDown = phase == PointerPhase::Down;
  std::optional<int> finger;
  if (*button == 0) finger = bDown ? std::optional<int>(fingers.Press(kMouse)) : fingers.Lift(kMouse);
  pending.push_back([button = *button, bDown, finger, at, phase](Input& input) {
    input.SetPointingDeviceName("Mouse");
    input.MouseMove(at);
    input.MouseButtonChange(button, bDown);
    if (!finger) return;
    if (bDown)
      input.FingerDown(*finger, at);
    else if (phase == PointerPhase::Cancel)
      input.FingerCancel(*finger);
    else
      input.FingerUp(*finger, at);
  });
}

void WebInput::Wheel(double deltaY, int deltaMode) {
  double notches = deltaMode == 0 ? deltaY / kPixelsPerNotch : deltaMode == 1 ? deltaY / kLinesPerNotch : deltaY;
  // Scrolling up (negative deltaY) turns the wheel away from the player: zoom in.
  pending.push_back([delta = static_cast<float>(-notches)](Input& input) { input.MouseWheel(delta); });
}

bool WebInput::Key(std::string_view key, bool bDown, bool bRepeat) {
  auto mapped = KeyFor(key);
  if (!mapped) return false;
  // The browser's repeats are left out: what repeats (a text box's Backspace) repeats in frame
  // time, alike on every backend.
  if (!bRepeat) pending.push_back([k = *mapped, bDown](Input& input) { input.KeyChange(k, bDown); });
  return true;
}

void WebInput::Back() {
  pending.push_back([](Input& input) {
    input.KeyChange(engine::Key::Escape, true);
    input.KeyChange(engine::Key::Escape, false);
  });
}

void WebInput::CancelAll() {
  for (int id : fingers.LiftAll()) pending.push_back([id](Input& input) { input.FingerCancel(id); });
  // A key let go while the page is away sends it no key-up; held on, it would repeat for ever.
  pending.push_back([](Input& input) {
    for (int k = 0; k < static_cast<int>(engine::Key::Count); ++k) input.KeyChange(static_cast<engine::Key>(k), false);
  });
}

void WebInput::Deliver(Input& input) {
  for (auto& event : pending) event(input);
  pending.clear();
}

float DpiFromPixelRatio(double devicePixelRatio, bool bTouchScreen) {
  double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
  return static_cast<float>(ratio * (bTouchScreen ? 160 : 96));
}

}  // namespace engine
