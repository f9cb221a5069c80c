#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Selectable;
class UiGraphic;
}  // namespace engine

namespace pixeltale {

// Keeps extra graphics of a button or toggle (a badge, a caption beside it) in step with the
// control's pressed and disabled look, while leaving their own colours alone otherwise.
class UpdateImageColorOnPressed : public engine::Behaviour,
                                  public engine::PointerDownListener,
                                  public engine::PointerUpListener,
                                  public engine::PointerEnterListener,
                                  public engine::PointerExitListener {
 public:
  std::vector<engine::Handle<engine::UiGraphic>> targetGraphics;
  std::vector<engine::Color> normalColors;  // captured before the first frame

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;
  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Selectable* Control();
  bool IsInteractable();
  void Paint(engine::Color color);
  void RestoreNormal();

  engine::Handle<engine::Selectable> _selectable;
  bool bPrevInteractable = true;
};

}  // namespace pixeltale
