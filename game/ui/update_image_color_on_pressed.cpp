#include "game/ui/update_image_color_on_pressed.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_graphic.h"

namespace pixeltale {

engine::Selectable* UpdateImageColorOnPressed::Control() {
  if (!_selectable) _selectable = GetNode().GetComponent<engine::Selectable>();
  return _selectable.Get();
}

bool UpdateImageColorOnPressed::IsInteractable() {
  engine::Selectable* control = Control();
  return control && control->IsInteractable();
}

void UpdateImageColorOnPressed::Paint(engine::Color color) {
  for (const auto& graphic : targetGraphics)
    if (graphic) graphic->color = color;
}

void UpdateImageColorOnPressed::RestoreNormal() {
  for (size_t i = 0; i < targetGraphics.size() && i < normalColors.size(); ++i)
    if (targetGraphics[i]) targetGraphics[i]->color = normalColors[i];
}

void UpdateImageColorOnPressed::OnStart() {
  normalColors.clear();
  for (const auto& graphic : targetGraphics) normalColors.push_back(graphic ? graphic->color : engine::Color::White());
}

// Polled, because a control's interactable flag changes without an event; only the turns act,
// so the graphics are free to be recoloured in between.
void UpdateImageColorOnPressed::OnUpdate() {
  engine::Selectable* control = Control();
  if (!control) return;
  const bool bNow = control->IsInteractable();
  if (bPrevInteractable && !bNow) Paint(control->colors.disabled);
  if (!bPrevInteractable && bNow) RestoreNormal();
  bPrevInteractable = bNow;
}

void UpdateImageColorOnPressed::OnPointerDown(engine::PointerEvent&) {
  if (IsInteractable()) Paint(Control()->colors.pressed);
}

void UpdateImageColorOnPressed::OnPointerUp(engine::PointerEvent&) {
  if (IsInteractable()) RestoreNormal();
}

void UpdateImageColorOnPressed::OnPointerExit(engine::PointerEvent&) {
  if (IsInteractable()) RestoreNormal();
}

// A finger that slid off the control and comes back while still down presses it again.
void UpdateImageColorOnPressed::OnPointerEnter(engine::PointerEvent& event) {
  if (!IsInteractable() || !event.bPressed) return;
  if (engine::EventSystem::Of(GetWorld()).Selected() == &GetNode()) Paint(Control()->colors.pressed);
}

}  // namespace pixeltale
