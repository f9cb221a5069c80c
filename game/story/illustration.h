#pragma once

#include "engine/core/behaviour.h"

namespace pixeltale {

// A solved big picture's illustration: while `IsStart` is set its picture floats gently up and
// down and breathes, a loop driven by time alone.
class Illustration : public engine::Behaviour {
 public:
  bool IsStart = false;

 protected:
  void OnUpdate() override;

 private:
  float time = 0;
};

}  // namespace pixeltale
