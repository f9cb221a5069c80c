#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "game/ui/popup.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace pixeltale {

// A yes-or-no question over the screen. Its confirm action runs once per setting: the confirm
// button disables itself after the first press, until the scene is loaded again.
class ConfirmPopup : public Popup {
 public:
  engine::Handle<engine::Label> _descText;
  engine::Handle<engine::Button> _confirmButton;

  void DescString(const std::string& question);
  void ConfirmButtonEvent(std::function<void()> action);
  void CloseButton();
};

}  // namespace pixeltale
