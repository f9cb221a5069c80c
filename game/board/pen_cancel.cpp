/*
 * Lets a stylus selection be abandoned by releasing it over this element. Entering makes the node
 * both the selected element and the press target, and leaving undoes both. OnPointerUp then
 * cancels through the controller before hiding the area.
 */
#include "game/board/pen_cancel.h"

#include "engine/core/node.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_graphic.h"
#include "game/board/ingame_gestures.h"
#include "game/puzzle/ingame.h"

namespace pixeltale {

void PenCancel::ShowPressed(bool bPressed) {
  if (auto* graphic = GetNode().GetComponent<engine::UiGraphic>())
    graphic->CrossFadeColor(bPressed ? pressedTint : engine::Color::White(), 0.1f, true, false);
}

void PenCancel::OnPointerEnter(engine::PointerEvent& event) {
  ShowPressed(true);
  engine::EventSystem::Of(GetWorld()).SetSelected(&GetNode());
  event.pressTarget = &GetNode();
}

void PenCancel::OnPointerExit(engine::PointerEvent& event) {
  ShowPressed(false);
  engine::EventSystem::Of(GetWorld()).SetSelected(nullptr);
  event.pressTarget = nullptr;
}

void PenCancel::OnPointerUp(engine::PointerEvent&) {
  if (Ingame* controller = ingame.Get()) {
    controller->PenCancel();
    HidePenCancel(*controller);
  }
}

void PenCancel::OnDisable() {
  ShowPressed(false);
  auto& events = engine::EventSystem::Of(GetWorld());
  // Clears the selection only if it is still this node, so another element selected meanwhile
  // keeps it.
  if (events.Selected() == &GetNode()) events.SetSelected(nullptr);
}

}  // namespace pixeltale
