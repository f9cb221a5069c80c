#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect.h"
#include "tests/support/headless_app.h"

namespace menu_testing {

// Presses and lifts a finger on the centre of a control, as a player's tap does, then lets
// `after` frames pass.
inline void Tap(testing_support::HeadlessApp& app, const engine::Node& control, int after = 1) {
  const auto* rect = control.GetComponent<engine::UiRect>();
  ASSERT_NE(rect, nullptr) << control.Name();
  engine::Vec2 at = rect->LocalToScreen().Apply(rect->LocalRect().Center());
  app.platform.Next([at](engine::Input& input) { input.FingerDown(0, at); });
  app.Frames(1);
  app.platform.Next([at](engine::Input& input) { input.FingerUp(0, at); });
  app.Frames(1 + after);
}

}  // namespace menu_testing
