#include "engine/backend/sdl/sdl_input.h"

#include <optional>

#include "engine/input/input.h"

namespace engine {

namespace {
// The mouse as a touch device of its own; SDL's touch ids are never negative.
constexpr DeviceFinger kMouseFinger{-1, 0};

std::optional<engine::Key> KeyFor(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return engine::Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return engine::Key::Return;
    case SDLK_SPACE: return engine::Key::Space;
    case SDLK_BACKSPACE: return engine::Key::Backspace;
    case SDLK_LEFT: return engine::Key::Left;
    case SDLK_RIGHT: return engine::Key::Right;
    case SDLK_UP: return engine::Key::Up;
    case SDLK_DOWN: return engine::Key::Down;
    case SDLK_TAB: return engine::Key::Tab;
    case SDLK_F1: return engine::Key::F1;
    case SDLK_F2: return engine::Key::F2;
    case SDLK_F3: return engine::Key::F3;
    case SDLK_F4: return engine::Key::F4;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return engine::Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return engine::Key::Control;
    case SDLK_z: return engine::Key::Z;
    case SDLK_x: return engine::Key::X;
    case SDLK_y: return engine::Key::Y;
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS: return engine::Key::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return engine::Key::Minus;
    default: return std::nullopt;
  }
}

// The engine counts buttons as 0 left, 1 right, 2 middle.
std::optional<int> ButtonFor(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return std::nullopt;
  }
}
}  // namespace

Vec2 SdlInput::FromPoint(float x, float y, const WindowMetrics& window) {
  // The centre of the pixel under the pointer, counted from the bottom.
  return {(x + 0.5f) * window.pixelsPerPointX, window.pixelHeight - (y + 0.5f) * window.pixelsPerPointY};
}

void SdlInput::Translate(const SDL_Event& event, Input& input, const WindowMetrics& window) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      Mouse(event, input, window);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      Finger(event, input, window);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      Key(event.key, input);
      break;
    case SDL_TEXTINPUT:
      input.TypeText(event.text.text);
      break;
    default:
      break;
  }
}

void SdlInput::Mouse(const SDL_Event& event, Input& input, const WindowMetrics& window) {
  // SDL mirrors touches as mouse events; those update the mouse state as a phone's would, but the
  // touch itself already arrived as a finger.
  bool bFromTouch = event.motion.which == SDL_TOUCH_MOUSEID;
  if (event.type == SDL_MOUSEWHEEL) {
    float delta = event.wheel.preciseY;
    input.MouseWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -delta : delta);
    return;
  }
  if (!bFromTouch) input.SetPointingDeviceName("Mouse");
  if (event.type == SDL_MOUSEMOTION) {
    Vec2 at = FromPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), window);
    input.MouseMove(at);
    if (!bFromTouch)
      if (auto id = fingers.Find(kMouseFinger)) input.FingerMove(*id, at);
    return;
  }
  Vec2 at = FromPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y), window);
  auto button = ButtonFor(event.button.button);
  if (!button) return;
  bool bDown = event.type == SDL_MOUSEBUTTONDOWN;
  input.MouseMove(at);
  input.MouseButtonChange(*button, bDown);
  if (bFromTouch || *button != 0) return;
  if (bDown)
    input.FingerDown(fingers.Press(kMouseFinger), at);
  else if (auto id = fingers.Lift(kMouseFinger))
    input.FingerUp(*id, at);
}

void SdlInput::Finger(const SDL_Event& event, Input& input, const WindowMetrics& window) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // And SDL may mirror the mouse as a touch; the mouse already arrived as itself.
  if (touch.touchId == SDL_MOUSE_TOUCHID) return;
  DeviceFinger finger{touch.touchId, touch.fingerId};
  Vec2 at{touch.x * window.pixelWidth, (1 - touch.y) * window.pixelHeight};
  input.SetPointingDeviceName(SDL_GetTouchDeviceType(touch.touchId) == SDL_TOUCH_DEVICE_DIRECT ? "Touchscreen"
                                                                                                 : "Touchpad");
  if (event.type == SDL_FINGERDOWN) {
    input.FingerDown(fingers.Press(finger), at);
  } else if (event.type == SDL_FINGERMOTION) {
    if (auto id = fingers.Find(finger)) input.FingerMove(*id, at);
  } else if (auto id = fingers.Lift(finger)) {
    input.FingerUp(*id, at);
  }
}

void SdlInput::Key(const SDL_KeyboardEvent& event, Input& input) {
  // The platform's repeats are left out: what repeats (a text box's Backspace) repeats in frame
  // time, alike on every backend. SDL itself lets go of held keys when the window loses focus.
  if (event.repeat) return;
  if (auto key = KeyFor(event.keysym.sym)) input.KeyChange(*key, event.type == SDL_KEYDOWN);
}

void SdlInput::CancelAll(Input& input) {
  for (int id : fingers.LiftAll()) input.FingerCancel(id);
}

}  // namespace engine
