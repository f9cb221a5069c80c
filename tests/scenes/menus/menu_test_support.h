#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect.h"
#include "game/state/game_manager.h"
#include "game/state/user_database.h"
#include "scenes/register_scenes.h"
#include "tests/support/headless_app.h"

namespace menu_testing {

// The game's scenes on fresh progress, for a player past the first run (guest, how-to pages
// seen, the new story noticed) who reaches the hub from nowhere in particular.
inline void StartAsReturningPlayer(testing_support::HeadlessApp& app) {
  pixeltale::RegisterScenes(app.World());
  pixeltale::UserDatabase::SetDataFolder(app.data.Path());
  pixeltale::UserDatabase::GetUserData() = pixeltale::UserDatabase::CreateDefaultUserData();
  auto& preferences = app.World().GetServices().preferences;
  preferences.SetInt("AutoLogin", 0);
  preferences.SetInt("Intro", 3);
  preferences.SetInt("NewStory", 0);
  pixeltale::GameManager::Instance().PrevSceneName.clear();
}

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
