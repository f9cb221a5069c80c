#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Node;
}

namespace pixeltale {

class OptionTutorial;

// The option tutorial's closing card: it springs in when shown and, closed, ends the tutorial.
class OptionCancel : public engine::Behaviour {
 public:
  engine::Handle<engine::Node> board;
  engine::Handle<OptionTutorial> tutorial;

  static constexpr float kSeconds = 0.5f;

  void CloseButton();

 protected:
  void OnStart() override;
};

}  // namespace pixeltale
