#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class UiGraphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// The tints of a control's states. The state's colour times the multiplier tints the target
// graphic, fading over `fadeDuration` seconds of real time.
struct ColorBlock {
  Color normal = Color::White();
  Color highlighted{0.96f, 0.96f, 0.96f, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color selected{0.96f, 0.96f, 0.96f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;

  Color ForState(SelectionState state) const;
};

enum class SelectionTransition { None, ColorTint };

// Base of the controls the player presses (buttons, toggles): interactable or not, and a look
// per state. Pressed needs the pointer down on the control and still over it; selected is the
// event system's selected element; highlighted is a pointer over it. Canvas groups above the
// control can make it non-interactable, which shows as disabled.
class Selectable : public Behaviour,
                   public PointerDownListener,
                   public PointerUpListener,
                   public PointerEnterListener,
                   public PointerExitListener,
                   public SelectListener {
 public:
  bool bInteractable = true;
  SelectionTransition transition = SelectionTransition::ColorTint;
  ColorBlock colors;
  // The graphic the tint applies to; unset means the graphic on the control's own node.
  Handle<UiGraphic> targetGraphic;

  bool IsInteractable() const;
  SelectionState CurrentState() const;
  UiGraphic* TargetGraphic() const;

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnUpdate() override;

  // Shows a state: the base tints the target graphic; derived controls tint more after it.
  virtual void ApplyState(SelectionState state, bool bInstant);

 private:
  void Refresh(bool bInstant);

  bool bPointerDown = false;
  bool bPointerInside = false;
  bool bHasSelection = false;
  bool bShown = false;
  SelectionState shownState = SelectionState::Normal;
};

}  // namespace engine
