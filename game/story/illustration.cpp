#include "game/story/illustration.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/core/world.h"

namespace pixeltale {

namespace {
constexpr float kBobHeight = 8;
constexpr float kBobSeconds = 2.4f;
constexpr float kBreath = 0.015f;
}  // namespace

void Illustration::OnUpdate() {
  if (!IsStart) return;
  time += GetWorld().GetClock().deltaTime;
  const float phase = time * 2 * 3.14159265f / kBobSeconds;
  engine::Node& root = GetNode();
  if (root.ChildCount() == 0) return;
  engine::Node& picture = *root.Child(0);
  picture.SetLocalPosition({0, kBobHeight * std::sin(phase), 0});
  picture.SetLocalScale(1 + kBreath * std::sin(phase * 0.5f));
}

}  // namespace pixeltale
