#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_event.h"

namespace pixeltale {

// Turns pages by a horizontal swipe over its element: a press and a release further right turn
// back, further left turn on. A release closer than the drag threshold to the press is a tap
// and turns nothing, whatever a finger's jitter did between.
class TouchSlide : public engine::Behaviour, public engine::PointerDownListener, public engine::PointerUpListener {
 public:
  static constexpr engine::Vec3 kNoPress{1, 1, 1};

  std::function<void()> onPrevious;  // swiped to the right
  std::function<void()> onNext;      // swiped to the left
  engine::Vec3 touchPos = kNoPress;

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;
};

}  // namespace pixeltale
