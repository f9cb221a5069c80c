/*
 * Turns fingers or the mouse over a key into events. An active key invokes onPointerDown in the
 * frame of the press, then on every update either onPressed while held or onReleased while not, so
 * listeners must expect repeats. The highlight image follows the held state and fades only when it
 * changes.
 */
#include "game/board/control_pad_key.h"

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_graphic.h"

namespace pixeltale {

namespace {
constexpr float kHighlightSeconds = 0.1f;
}

void ControlPadKey::SetIsActivate(bool value) {
  bActivate = value;
  if (value || !bShownHeld) return;
  // The held state ends here without onReleased, and OnUpdate sends nothing more until the key is
  // active again.
  bHeld = bShownHeld = false;
  FadeImage(0, kHighlightSeconds);
}

void ControlPadKey::OnStart() {
  Selectable::OnStart();
  FadeImage(0, 0);
}

bool ControlPadKey::IsOverKey(engine::Node* hovered) const {
  // Walks up from the hovered node, so a pointer over a label or icon inside the key counts.
  for (engine::Node* n = hovered; n; n = n->Parent())
    if (n == &GetNode()) return true;
  return false;
}

// The first pointer over the key decides; fingers first, the mouse only without them.
void ControlPadKey::ReadPointers(bool& bHold, bool& bDown) const {
  bHold = bDown = false;
  auto& world = GetWorld();
  const engine::Input& input = world.GetServices().input;
  const auto& events = engine::EventSystem::Of(world);
  if (input.TouchCount() > 0) {
    for (const engine::Touch& touch : input.Touches()) {
      // A finger being lifted no longer holds the key, so the release shows in that same frame.
      if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) continue;
      if (!IsOverKey(events.HoveredNode(touch.fingerId))) continue;
      bHold = true;
      bDown = touch.phase == engine::TouchPhase::Began;
      return;
    }
    return;
  }
  if (!input.MouseButtonHeld(0) && !input.MouseButtonDown(0)) return;
  if (!IsOverKey(events.HoveredNode(engine::kMousePointerId))) return;
  bHold = true;
  bDown = input.MouseButtonDown(0);
}

void ControlPadKey::OnUpdate() {
  Selectable::OnUpdate();
  if (!bActivate || !IsInteractable()) return;
  bool bDown = false;
  ReadPointers(bHeld, bDown);
  // A listener may destroy this key; the handle then turns null and is checked before members are
  // used again.
  engine::Handle<ControlPadKey> self(this);
  if (bDown) onPointerDown.Invoke();
  if (!self) return;
  if (bHeld)
    onPressed.Invoke();
  else
    onReleased.Invoke();
  // Without this check the fade would start over on every update and never get to finish.
  if (!self || bShownHeld == bHeld) return;
  bShownHeld = bHeld;
  FadeImage(bHeld ? 1 : 0, kHighlightSeconds);
}

void ControlPadKey::FadeImage(float alpha, float seconds) {
  if (engine::UiGraphic* image = Image.Get()) image->CrossFadeAlpha(alpha, seconds, true);
}

}  // namespace pixeltale
