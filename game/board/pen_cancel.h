#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_event.h"

namespace pixeltale {

class Ingame;

// The area a stylus drags a selection onto to abandon it: lifting the stylus over it marks
// nothing. While a pointer is over it, it is the interface's selected element and takes that
// pointer's release, which is how the board's own release code knows to stand back.
class PenCancel : public engine::Component,
                  public engine::PointerEnterListener,
                  public engine::PointerExitListener,
                  public engine::PointerUpListener {
 public:
  engine::Handle<Ingame> ingame;
  engine::Color pressedTint{0.78f, 0.78f, 0.78f, 1};

  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;

 protected:
  // Hidden while a pointer is over it (after a release), it gets no exit: let go of the
  // selection and the pressed look here.
  void OnDisable() override;

 private:
  void ShowPressed(bool bPressed);
};

}  // namespace pixeltale
