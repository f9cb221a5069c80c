#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "game/menus/journy.h"
#include "game/menus/normal_ui.h"
#include "game/state/game_manager.h"
#include "game/state/preference_keys.h"
#include "game/state/user_database.h"
#include "game/tutorial/how_to.h"
#include "scenes/register_scenes.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::GameManager;
using pixeltale::UserDatabase;

// The camera's move to the stage list and the load after it.
constexpr int kArrivalFrames = 260;

// The journey goes through the how-to pages only while they are still to be seen; afterwards the
// hub opens the stage list as it does after a puzzle.
TEST(FirstRunRoutingTest, JourneyLeadsThroughTheHowToPagesOnlyWhileIntroIsOne) {
  struct Case {
    int intro;
    const char* scene;
  };
  for (const Case& c : {Case{0, "Main"}, Case{1, "HowTo"}, Case{2, "Main"}}) {
    testing_support::HeadlessApp app;
    pixeltale::RegisterScenes(app.World());
    UserDatabase::SetDataFolder(app.data.Path());
    UserDatabase::GetUserData() = UserDatabase::CreateDefaultUserData();
    auto& preferences = app.World().GetServices().preferences;
    preferences.SetInt("AutoLogin", 0);
    GameManager::Instance().PrevSceneName.clear();
    app.World().LoadSceneNow("Main");
    app.Frames(3);
    // The hub's first visit moves "Intro" from 0 to 1; the case's value is what the journey finds.
    preferences.SetInt(pixeltale::prefs::kIntro, c.intro);
    app.World().FindByType<pixeltale::Journy>()->Normal10Button();
    app.Frames(kArrivalFrames);
    ASSERT_EQ(app.World().ActiveSceneName(), c.scene) << "Intro " << c.intro;
    if (c.intro != 1) continue;
    EXPECT_EQ(preferences.GetInt(pixeltale::prefs::kIntro), 2) << "the pages are seen";
    app.World().FindByType<pixeltale::HowTo>()->CloseBotton();
    app.Frames(40);
    EXPECT_EQ(app.World().ActiveSceneName(), "Main");
    auto* stages = app.World().FindByType<pixeltale::NormalUI>();
    ASSERT_NE(stages, nullptr);
    EXPECT_TRUE(stages->GetNode().ActiveInHierarchy()) << "the stage list opens after the pages";
  }
}

}  // namespace
