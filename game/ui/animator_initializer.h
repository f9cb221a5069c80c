#pragma once

#include "engine/core/behaviour.h"

namespace pixeltale {

// Puts the animator on its object back to its first pose each time the object is shown, so an
// animation cut short by hiding never resumes half-way.
class AnimatorInitializer : public engine::Behaviour {
 protected:
  void OnEnable() override;
};

}  // namespace pixeltale
