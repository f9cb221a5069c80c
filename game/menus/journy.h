#pragma once

#include <array>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class Button;
class Camera;
class Label;
class Node;
class Toggle;
}  // namespace engine

namespace pixeltale {

class Popup;

// The journey panel of the hub: the three puzzle sizes with their progress. Choosing one moves
// the camera over to the stage list of that size.
class Journy : public engine::Behaviour {
 public:
  engine::Handle<engine::Toggle> mainToggle;
  engine::Handle<Popup> normalUI;
  engine::Handle<engine::Node> mainUI;
  engine::Handle<engine::Camera> mainCamera;
  engine::Handle<engine::Button> normal10Button;
  engine::Handle<engine::Button> normal15Button;
  engine::Handle<engine::Button> normal20Button;
  engine::Handle<engine::Label> progress10Text;
  engine::Handle<engine::Label> progress15Text;
  engine::Handle<engine::Label> progress20Text;
  // The hub's character; told "Normal" when a size is chosen.
  engine::Handle<engine::Animator> _mainCharacterAnimator;

  void Normal10Button() { ChooseSize("10"); }
  void Normal15Button() { ChooseSize("15"); }
  void Normal20Button() { ChooseSize("20"); }
  void RefreshProgress();

  static constexpr float kCameraDelay = 0.5f;
  static constexpr float kCameraSeconds = 2;

 protected:
  void OnStart() override;
  void OnEnable() override { RefreshProgress(); }

 private:
  void ChooseSize(const std::string& category);
  void ArriveAtStages();
};

}  // namespace pixeltale
