#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_layout_controller.h"

namespace engine {
class UiRect;
}

namespace pixeltale {

// Keeps its rectangle on another one of the same parent, whoever fits that one: an overlay
// built over the whole screen lays its controls inside the scene's own safe area this way.
class RectMirror : public engine::Component, public engine::UiLayoutController {
 public:
  engine::Handle<engine::UiRect> target;

  void ArrangeLayout() override;

 protected:
  void OnCreate() override;
};

}  // namespace pixeltale
