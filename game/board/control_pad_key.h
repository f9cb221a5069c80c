#pragma once

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {
class UiGraphic;
}

namespace pixeltale {

// One key of the control pad (an arrow, or a pen button while the pad is on). Unlike a button
// it reports its state every frame, for every finger: held while a finger that landed or slid
// onto it stays there, so one finger can hold an arrow while another presses a pen key.
class ControlPadKey : public engine::Selectable {
 public:
  // The key's highlight, faded in while it is held.
  engine::Handle<engine::UiGraphic> Image;
  engine::UiEvent<> onPointerDown;  // the frame a press lands on the key
  engine::UiEvent<> onPressed;      // every frame it is held
  engine::UiEvent<> onReleased;     // every frame it is not held

  bool IsActivate() const { return bActivate; }
  // A key that is not active reports nothing and hides its highlight.
  void SetIsActivate(bool value);
  bool IsHeld() const { return bHeld; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  // Whether a pointer holds the key this frame, and whether one landed on it this frame.
  void ReadPointers(bool& bHold, bool& bDown) const;
  bool IsOverKey(engine::Node* hovered) const;
  void FadeImage(float alpha, float seconds);

  bool bActivate = true;
  bool bHeld = false;
  bool bShownHeld = false;
};

}  // namespace pixeltale
