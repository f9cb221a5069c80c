#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A control that calls its listeners when clicked: pressed and released over it while
// interactable.
class Button : public Selectable, public PointerClickListener {
 public:
  UiEvent<> onClick;

  void OnPointerClick(PointerEvent& event) override;
};

}  // namespace engine
