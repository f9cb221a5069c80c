/*
 * Checks each listed scene name against the world after RegisterScenes; a name that was not
 * registered appears in the failure.
 */
#include "scenes/register_scenes.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/state/scene_names.h"
#include "tests/support/headless_app.h"

namespace {

TEST(RegisterScenesTest, EverySceneOfTheGameHasItsBuilder) {
  testing_support::HeadlessApp app;
  pixeltale::RegisterScenes(app.World());
  for (const char* name : pixeltale::scenes::kAll) EXPECT_TRUE(app.World().Scenes().Has(name)) << name;
}

}  // namespace
