#pragma once

#include "engine/core/object.h"
#include "game/ui/popup.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace pixeltale {

// The hub's notice that the second part of the story has been added.
class NewStoryPopup : public Popup {
 public:
  engine::Handle<engine::Button> closeButton;
  engine::Handle<engine::Label> contextText;

  void CloseButtonEvent();

 protected:
  void OnStart() override;
  void OnEnable() override;
};

}  // namespace pixeltale
