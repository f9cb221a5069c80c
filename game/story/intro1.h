#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Label;
class Node;
class SpriteRenderer;
class UiImage;
}  // namespace engine

namespace pixeltale {

// The prologue of the first run. Its timeline calls the events in order: seven narrated lines
// (the third also brings in the monsters and the girl's speech bubble, the fifth and sixth drift
// upwards as she sinks into sleep), then the title card and the way on to the hub.
class Intro1 : public engine::Behaviour {
 public:
  engine::Handle<engine::Label> text;
  std::vector<engine::Handle<engine::SpriteRenderer>> monsters;
  engine::Handle<engine::Node> speechBubble;
  engine::Handle<engine::UiImage> splashImage;

  void Event1();
  void Event2();
  void Event3();
  void Event4();
  void Event5();
  void Event6();
  void Event7();
  void Event8();

  static constexpr float kLineFadeSeconds = 1;
  static constexpr float kLineHoldSeconds = 2;
  static constexpr float kLastLineHoldSeconds = 1;
  static constexpr float kDriftSeconds = 4;
  // The drift's end, in canvas units per unit of screen height over width.
  static constexpr float kDriftPerAspect = 453.33334f;

 protected:
  void OnStart() override;

 private:
  void ShowLine(int line, float hold);
  void DriftLine();
};

}  // namespace pixeltale
