#pragma once

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class ToggleGroup;
class UiGraphic;

// An on/off control. A click flips it; in a group, switching one on switches the others off,
// and the last one on stays on unless the group allows switching off. `graphic` (a check mark)
// is shown while on.
class Toggle : public Selectable, public PointerClickListener {
 public:
  UiEvent<bool> onValueChanged;
  Handle<UiGraphic> graphic;
  // How long the check mark takes to fade in or out; 0 shows it at once.
  float graphicFadeSeconds = 0.1f;

  bool IsOn() const { return bIsOn; }
  // Tells the listeners when the value changes.
  void SetIsOn(bool value) { Set(value, true); }
  // The same change without telling anyone, for restoring a stored state.
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* Group() const { return group.Get(); }
  void SetGroup(ToggleGroup* value);

  void OnPointerClick(PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool bNotify);
  void ShowGraphic(bool bInstant);

  bool bIsOn = false;
  Handle<ToggleGroup> group;
};

}  // namespace engine
