/*
 * Opens two menu scenes headless on screens whose safe area is smaller than the screen, and checks
 * that the controls near the edges lie inside it. The fixture's constructor turns the test
 * parameter into the app's configuration and starts as a returning player. Each test then loads a
 * scene, runs frames and hands nodes to ExpectInsideSafeArea, which holds their screen rects
 * against the same parameter.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/board/board_screen_rects.h"
#include "game/menus/normal_ui.h"
#include "game/state/game_manager.h"
#include "game/tutorial/how_to.h"
#include "tests/scenes/menus/menu_test_support.h"
#include "tests/support/headless_app.h"

namespace {

// A screen with the notch or rounded corners its safe area leaves out.
struct NotchedScreen {
  int width, height;
  engine::Rect safeArea;
};

std::string Describe(const engine::Rect& r) {
  return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
         std::to_string(r.height) + "]";
}

struct EdgeControlsTest : ::testing::TestWithParam<NotchedScreen> {
  EdgeControlsTest() : app(Config()) { menu_testing::StartAsReturningPlayer(app); }
  // Called while `app` is still being constructed, so it may read the test parameter but no member
  // of the fixture.
  engine::HeadlessConfig Config() const {
    engine::HeadlessConfig config;
    config.width = GetParam().width;
    config.height = GetParam().height;
    config.safeArea = GetParam().safeArea;
    return config;
  }
  void ExpectInsideSafeArea(const engine::Node* node) {
    // Returns from this helper only, so the caller still checks its remaining nodes.
    ASSERT_NE(node, nullptr);
    SCOPED_TRACE(node->Name());
    const engine::Rect r = pixeltale::UiScreenRect(*node->GetComponent<engine::UiRect>());
    const engine::Rect& safe = GetParam().safeArea;
    // Half a pixel of slack on each side: the safe area {130, 0, 2140, 1080} ends at x = 2270, and
    // a control reaching 2270.5 still passes.
    constexpr float kSlack = 0.5f;
    EXPECT_TRUE(r.x >= safe.x - kSlack && r.y >= safe.y - kSlack && r.XMax() <= safe.XMax() + kSlack &&
                r.YMax() <= safe.YMax() + kSlack)
        << Describe(r) << " outside " << Describe(safe);
  }
  testing_support::HeadlessApp app;
};

TEST_P(EdgeControlsTest, HowToCloseAndPageButtonsStayInTheSafeArea) {
  app.World().LoadSceneNow("HowTo");
  app.Frames(3);
  auto& howTo = *app.World().FindByType<pixeltale::HowTo>();
  ExpectInsideSafeArea(&howTo.closeButton->GetNode());
  ExpectInsideSafeArea(&howTo.prevButton->GetNode());
}

TEST_P(EdgeControlsTest, StageListTopAndBottomRowsStayInTheSafeArea) {
  auto& game = pixeltale::GameManager::Instance();
  game.Category = "10";
  game.PrevSceneName = "Ingame";
  app.World().LoadSceneNow("Main");
  app.Frames(120);
  auto& stages = *app.World().FindByType<pixeltale::NormalUI>();
  for (const engine::Node* node : {&stages.homeButton->GetNode(), &stages.pageText->GetNode(),
                                   &stages.prevButton->GetNode(), &stages.nextButton->GetNode(), stages.pagination.Get()})
    ExpectInsideSafeArea(node);
}

// A 20:9 phone held upright with a notch and rounded corners, and held sideways with the notch
// at either side.
INSTANTIATE_TEST_SUITE_P(Notches, EdgeControlsTest,
                         ::testing::Values(NotchedScreen{1080, 2400, {0, 60, 1080, 2240}},
                                           NotchedScreen{2400, 1080, {130, 0, 2140, 1080}}),
                         [](const auto& screen) {
                           // Gives names such as 1080x2400. gtest accepts only letters, digits and
                           // underscores here, and two screens of equal size would clash.
                           return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

}  // namespace
