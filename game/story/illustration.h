#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/story/illustration_description.h"

namespace engine {
class Node;
class UiImage;
}  // namespace engine

namespace pixeltale {

// A solved big picture's illustration. While `IsStart` is set its layers run their loops (a
// character bobs, stars twinkle, a bird crosses, the moon glows), driven by time alone; cleared,
// they hold where they are.
class Illustration : public engine::Behaviour {
 public:
  bool IsStart = false;

  // One moving layer: its node, where it rests (anchored position, x scale sign) and its glow.
  struct Part {
    engine::Handle<engine::Node> node;
    engine::Handle<engine::UiImage> image;
    engine::Handle<engine::UiImage> glow;
    Motion motion;
    engine::Vec2 rest;
    float facing = 1;
  };
  // Adds a layer whose rest is where its node lies now; `side` is the picture's side in units.
  void AddPart(Part part);
  void SetSide(float value) { side = value; }
  float Seconds() const { return time; }
  const std::vector<Part>& Parts() const { return parts; }

 protected:
  void OnUpdate() override;

 private:
  void Apply();

  std::vector<Part> parts;
  float side = 1;
  float time = 0;
};

}  // namespace pixeltale
