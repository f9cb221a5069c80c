#pragma once

#include "engine/core/behaviour.h"

namespace pixeltale {

// Shrinks a panel laid out for the reference screen so that it fits inside its parent's
// rectangle, less a margin, on screens shorter or narrower than that; it never grows it.
class ScaleToFit : public engine::Behaviour {
 public:
  float margin = 40;  // canvas units kept free on every side

 protected:
  void OnStart() override { Fit(); }
  void OnUpdate() override { Fit(); }

 private:
  void Fit();
};

}  // namespace pixeltale
