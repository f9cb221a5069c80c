/*
 * Turns a press and the release after it into a page turn, judged by horizontal distance alone.
 */
#include "game/ui/touch_slide.h"

#include <cmath>

#include "engine/core/services.h"
#include "engine/core/world.h"

namespace pixeltale {

// With z at 0, no press can equal kNoPress, whose z is 1.
void TouchSlide::OnPointerDown(engine::PointerEvent& event) { touchPos = {event.position.x, event.position.y, 0}; }

void TouchSlide::OnPointerUp(engine::PointerEvent& event) {
  if (touchPos == kNoPress) return;
  const float moved = event.position.x - touchPos.x;
  touchPos = kNoPress;
  if (std::abs(moved) <= GetWorld().GetServices().input.dragThreshold) return;
  const auto& turn = moved > 0 ? onPrevious : onNext;
  if (turn) turn();
}

}  // namespace pixeltale
