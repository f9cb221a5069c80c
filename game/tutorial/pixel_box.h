#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Node;
class UiImage;
}  // namespace engine

namespace pixeltale {

// A practice box of the how-to pages: a touch flips it, and a drag that began on a box copies
// that box's new state onto every box it crosses.
class PixelBox : public engine::Behaviour, public engine::PointerDownListener, public engine::PointerEnterListener {
 public:
  static constexpr float kColorSeconds = 0.5f;

  engine::Color changingColor{1, 1, 1, 1};
  std::function<void()> checkAnswer;
  engine::Handle<engine::Node> arrow;
  bool isActive = true;

  bool IsSelect() const { return _isSelect; }
  // Starts the colour change; the answer is checked when it ends.
  void SetIsSelect(bool value);
  // Puts the box in a state at once, without a colour change or an answer check.
  void SetSelectNow(bool value);

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerEnter(engine::PointerEvent& event) override;

 private:
  engine::UiImage* Image() const;

  bool _isSelect = false;
};

}  // namespace pixeltale
