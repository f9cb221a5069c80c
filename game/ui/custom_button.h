#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace engine {
class UiGraphic;
}

namespace pixeltale {

// A button whose icon and caption take its state's tint along with its face, so a pressed or
// disabled button looks pressed or disabled all over.
class CustomButton : public engine::Button {
 public:
  std::vector<engine::Handle<engine::UiGraphic>> targetGraphics;

 protected:
  void ApplyState(engine::SelectionState state, bool bInstant) override;
};

}  // namespace pixeltale
