/*
 * Keeps an on/off value, its check mark and its group in step. Clicks and setters meet in Set,
 * which asks the group's rule before changing anything; membership lasts while the toggle is
 * enabled.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* value) {
  if (ToggleGroup* old = group.Get()) old->Remove(*this);
  group = value;
  if (value && IsActiveAndEnabled()) {
    // A disabled toggle just remembers the group; OnEnable adds it later.
    value->Add(*this);
    if (bIsOn) value->SwitchOthersOff(this, true);
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group.Get()) g->Add(*this);
  ShowGraphic(true);
}

void Toggle::OnStart() {
  Selectable::OnStart();
  // Replaces a fade begun by a change between enabling and start, so the mark starts out settled.
  ShowGraphic(true);
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group.Get()) g->Remove(*this);
  Selectable::OnDisable();
}

void Toggle::OnPointerClick(PointerEvent&) {
  if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!bIsOn);
}

void Toggle::Set(bool value, bool bNotify) {
  if (bIsOn == value) return;
  ToggleGroup* g = group.Get();
  bool bGrouped = g && g->IsActiveAndEnabled() && IsActiveAndEnabled();
  if (bGrouped && !value && !g->bAllowSwitchOff) {
    // The group must keep one member on: only another member switching on turns this one off.
    bool bOtherOn = false;
    for (Toggle* t : g->ActiveToggles()) bOtherOn = bOtherOn || t != this;
    if (!bOtherOn) return;
  }
  bIsOn = value;
  // The value is already set, so listeners of the others see this toggle on, and their off events
  // come before its own event.
  if (bGrouped && value) g->SwitchOthersOff(this, bNotify);
  ShowGraphic(false);
  if (bNotify) onValueChanged.Invoke(bIsOn);
}

void Toggle::ShowGraphic(bool bInstant) {
  if (UiGraphic* mark = graphic.Get())
    mark->CrossFadeAlpha(bIsOn ? 1.0f : 0.0f, bInstant ? 0 : graphicFadeSeconds, true);
}

}  // namespace engine
