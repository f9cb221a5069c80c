/*
 * Derives one visual state from pointer, selection and interactable flags and tints a graphic to
 * match. The event handlers set a flag and call Refresh, which asks CurrentState and fades only
 * when the state differs from the one shown. OnUpdate runs the same check for changes that bring
 * no event.
 */
#include "engine/ui/selectable.h"

#include "engine/core/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

Color ColorBlock::ForState(SelectionState state) const {
  Color base = normal;
  switch (state) {
    case SelectionState::Normal: base = normal; break;
    case SelectionState::Highlighted: base = highlighted; break;
    case SelectionState::Pressed: base = pressed; break;
    case SelectionState::Selected: base = selected; break;
    case SelectionState::Disabled: base = disabled; break;
  }
  return base * colorMultiplier;
}

bool Selectable::IsInteractable() const { return bInteractable && CanvasGroup::StateAt(GetNode()).bInteractable; }

// The order sets the priority. A held control whose pointer slides off falls back to Selected or
// Normal, and shows Pressed again if the pointer returns before release.
SelectionState Selectable::CurrentState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (bPointerDown && bPointerInside) return SelectionState::Pressed;
  if (bHasSelection) return SelectionState::Selected;
  if (bPointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

// An explicitly set graphic wins over the node's own. The result can be null, which callers check.
UiGraphic* Selectable::TargetGraphic() const {
  if (UiGraphic* set = targetGraphic.Get()) return set;
  return GetNode().GetComponent<UiGraphic>();
}

void Selectable::ApplyState(SelectionState state, bool bInstant) {
  // Refresh has already recorded the state, so switching to ColorTint later shows at the next
  // state change or instant refresh.
  if (transition != SelectionTransition::ColorTint) return;
  if (UiGraphic* graphic = TargetGraphic())
    graphic->CrossFadeColor(colors.ForState(state), bInstant ? 0 : colors.fadeDuration, true, true);
}

void Selectable::Refresh(bool bInstant) {
  SelectionState state = CurrentState();
  // An instant refresh passes even in the same state, which lets OnStart apply colours set since
  // OnEnable.
  if (bShown && state == shownState && !bInstant) return;
  bShown = true;
  shownState = state;
  ApplyState(state, bInstant);
}

void Selectable::OnEnable() { Refresh(true); }

// Scenes set colours after adding the control; the first frame shows the state with them.
void Selectable::OnStart() { Refresh(true); }

void Selectable::OnDisable() {
  // Flags left set would bring back a stale press or hover on enabling. The white tint below
  // removes the state colour at once.
  bPointerDown = bPointerInside = bHasSelection = false;
  bShown = false;
  if (transition == SelectionTransition::ColorTint)
    if (UiGraphic* graphic = TargetGraphic()) graphic->CrossFadeColor(Color::White(), 0, true, true);
}

// Polled as well, because interactable flags and canvas groups change without an event.
void Selectable::OnUpdate() { Refresh(false); }

void Selectable::OnPointerDown(PointerEvent&) {
  if (IsInteractable()) EventSystem::Of(GetWorld()).SetSelected(&GetNode());
  // Recorded even when not interactable, so a control enabled while held under the pointer turns
  // to Pressed.
  bPointerDown = true;
  Refresh(false);
}

void Selectable::OnPointerUp(PointerEvent&) {
  bPointerDown = false;
  Refresh(false);
}

void Selectable::OnPointerEnter(PointerEvent&) {
  bPointerInside = true;
  Refresh(false);
}

void Selectable::OnPointerExit(PointerEvent&) {
  bPointerInside = false;
  Refresh(false);
}

void Selectable::OnSelect() {
  bHasSelection = true;
  Refresh(false);
}

void Selectable::OnDeselect() {
  bHasSelection = false;
  Refresh(false);
}

}  // namespace engine
