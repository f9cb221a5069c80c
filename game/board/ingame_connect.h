#pragma once

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_event.h"
#include "game/puzzle/ingame.h"

namespace pixeltale {

// Handlers of the puzzle scene's controls, connected so that a control outliving its
// controller calls nothing.
template <typename... Args>
void Connect(engine::Handle<Ingame> self, engine::UiEvent<Args...>& event, void (Ingame::*handler)(Args...)) {
  event.AddListener([self, handler](Args... args) {
    if (self) (self.Get()->*handler)(args...);
  });
}

inline void Connect(engine::Handle<Ingame> self, engine::Toggle* toggle, void (Ingame::*handler)(bool)) {
  if (toggle) Connect(self, toggle->onValueChanged, handler);
}

inline void Connect(engine::Handle<Ingame> self, engine::Button* button, void (Ingame::*handler)()) {
  if (button) Connect(self, button->onClick, handler);
}

}  // namespace pixeltale
