#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Node;
}

namespace pixeltale {

// The first scene: loads the player's progress and routes to the terms, the long or the short intro.
class Preprocessing : public engine::Behaviour {
 public:
  engine::Handle<engine::Node> termsOfService;

  void Route();
  // The terms panel's accept and start buttons.
  void AcceptTermsButton();

 protected:
  void OnStart() override { Route(); }

 private:
  void LoadIntro();
};

}  // namespace pixeltale
