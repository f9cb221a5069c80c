/*
 * Checks the two tutorials that open over a puzzle: when each appears, how its pages or steps
 * advance, and that the skip button and the zoom card fit on differently shaped screens. The
 * "Tutorial" and "ZoomTuto" preferences decide whether one is shown: a missing key means it is
 * still to come, and a stored 0 keeps it away. Tests go through Open, which loads the puzzle scene
 * anew while app and preferences live on, so a second Open shows whether a tutorial repeats. To
 * bring one back or hold it off, a test deletes or sets its key before calling Open.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/ui/button.h"
#include "engine/render/text/world_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/toggle.h"
#include "game/board/board_screen_rects.h"
#include "game/board/canvas_manager.h"
#include "game/board/ingame_gestures.h"
#include "game/puzzle/ingame.h"
#include "game/state/game_manager.h"
#include "game/state/user_database.h"
#include "game/tutorial/option_cancel.h"
#include "game/tutorial/option_tutorial.h"
#include "game/tutorial/option_zoom.h"
#include "game/ui/popup.h"
#include "scenes/register_scenes.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::GameManager;
using pixeltale::OptionTutorial;
using pixeltale::OptionZoom;

// A player's own data folder, kept across the scene loads of one test.
struct OptionTutorialsTest : ::testing::Test {
  OptionTutorialsTest() {
    pixeltale::RegisterScenes(app.World());
    pixeltale::UserDatabase::SetDataFolder(app.data.Path());
    // User data is reached through static functions, so it is reset here to keep progress from an
    // earlier test out of this one.
    pixeltale::UserDatabase::GetUserData() = pixeltale::UserDatabase::CreateDefaultUserData();
  }
  // The picture's key must be set before the load, as it determines the board that is built. Every
  // call replaces the scene, so work with the returned reference and not with one from an earlier
  // call.
  pixeltale::Ingame& Open(int key) {
    auto& game = GameManager::Instance();
    game.ImageKey = key;
    game.GridIndex = 0;
    game.PrevSceneName = "Main";
    app.World().LoadSceneNow("Ingame");
    app.Frames(3);
    return *app.World().FindByType<pixeltale::Ingame>();
  }
  // Null counts as not shown, and so does an active node under an inactive parent.
  static bool Shown(const engine::Node* node) { return node && node->ActiveInHierarchy(); }
  // Tests the button itself first, since GetNode() cannot be called through a null pointer.
  static bool Shown(const engine::Button* button) { return button && Shown(&button->GetNode()); }
  testing_support::HeadlessApp app;
};

TEST_F(OptionTutorialsTest, OptionTutorialWalksEveryRowOfThePanelOnceThenCloses) {
  pixeltale::Ingame& ingame = Open(1001);
  ASSERT_TRUE(Shown(ingame.tutorial.Get()));
  // The key is written as soon as the tutorial opens, not when it is finished; -1 would mean it is
  // still missing.
  EXPECT_EQ(app.World().GetServices().preferences.GetInt("Tutorial", -1), 0);
  OptionTutorial& tutorial = *ingame.tutorial->GetComponent<OptionTutorial>();
  EXPECT_TRUE(Shown(&ingame.options->GetNode())) << "the panel opens under the tutorial";

  // One page per row of the panel that switches or chooses something, whatever rows it has.
  int rows = 0;
  engine::Node& board = *ingame.options->boardList[0];
  for (int i = 0; i < board.ChildCount(); ++i)
    rows += !board.Child(i)->GetComponentsInChildren<engine::Toggle>(true).empty();
  ASSERT_EQ(tutorial.PageCount(), rows);
  // Guards the loops below, which would check nothing if the count came out as zero.
  ASSERT_GE(rows, 6);

  app.Frames(40);  // the first page comes after half a second
  for (int page = 0; page < rows; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(tutorial.curPage, page);
    // Exactly one entry is visible at a time, the one belonging to the current page.
    for (int i = 0; i < rows; ++i) EXPECT_EQ(Shown(tutorial.toggles[i].Get()), i == page);
    engine::Node& entry = *tutorial.toggles[page];
    EXPECT_NEAR(entry.Position().y, tutorial.rows[page]->Position().y, 1e-3f) << "laid over its row";
    EXPECT_EQ(Shown(tutorial.prevButton.Get()), page > 0);
    EXPECT_TRUE(Shown(tutorial.nextButton.Get()));
    // Also called on the last page, which leads to the closing card: with six rows the pages are 0
    // to 5 and the card is 6.
    tutorial.NextButton();
    app.Frames(2);
  }
  EXPECT_EQ(tutorial.curPage, rows);
  EXPECT_TRUE(Shown(&tutorial.cancelTuto->GetNode())) << "the closing card";
  EXPECT_FALSE(Shown(tutorial.prevButton.Get()));
  EXPECT_FALSE(Shown(tutorial.nextButton.Get()));
  tutorial.NextButton();
  EXPECT_EQ(tutorial.curPage, rows) << "nothing after the closing card";

  tutorial.cancelTuto->GetNode().GetComponent<pixeltale::OptionCancel>()->CloseButton();
  // Closing is not instant, so both the tutorial and the panel are checked only after these
  // frames.
  app.Frames(60);
  EXPECT_FALSE(Shown(ingame.tutorial.Get()));
  EXPECT_FALSE(Shown(&ingame.options->GetNode())) << "the panel it opened closes with it";

  EXPECT_FALSE(Shown(Open(1001).tutorial.Get())) << "shown once only";
}

TEST_F(OptionTutorialsTest, ZoomTutorialComesOnceOnBoardsAboveFourteenAndFollowsTheGestures) {
  // Marks the option tutorial as seen; otherwise the zoom tutorial would wait behind it.
  app.World().GetServices().preferences.SetInt("Tutorial", 0);
  EXPECT_FALSE(Shown(Open(1001).zoomTuto.Get())) << "10 x 10";
  // A board too small for the tutorial must not write the key, or the first large board would no
  // longer show it.
  EXPECT_FALSE(app.World().GetServices().preferences.HasKey("ZoomTuto"));

  pixeltale::Ingame& ingame = Open(2001);
  // Fifteen is the smallest size above the limit of fourteen, so this board tests the edge.
  ASSERT_EQ(ingame.Size(), 15);
  ASSERT_TRUE(Shown(ingame.zoomTuto.Get()));
  OptionZoom& zoom = *ingame.zoomTuto->GetComponent<OptionZoom>();
  auto step = [&] { return zoom.animator->GetInteger("Step"); };

  pixeltale::HideZoomTutorialAtLastStep(ingame.zoomTuto.Get());
  EXPECT_TRUE(Shown(ingame.zoomTuto.Get())) << "a long press before the last step leaves it";
  pixeltale::ZoomBoardAbout(ingame, 1.3f, {0, 0}, {0, 0});
  EXPECT_EQ(step(), 1) << "a zoom at step 0 moves it on";
  pixeltale::ZoomBoardAbout(ingame, 1.4f, {0, 0}, {0, 0});
  EXPECT_EQ(step(), 1) << "a second zoom does not";
  // From step 1 the first call reaches 2 and the other two change nothing.
  zoom.Next();
  zoom.Next();
  zoom.Next();
  EXPECT_EQ(step(), 2) << "steps stop at the last";
  // The step number changes at once, but the animator needs some frames to arrive in its last
  // state.
  app.Frames(30);
  EXPECT_TRUE(zoom.animator->IsInState("Hold"));
  pixeltale::HideZoomTutorialAtLastStep(ingame.zoomTuto.Get());
  EXPECT_FALSE(Shown(ingame.zoomTuto.Get()));

  EXPECT_FALSE(Shown(Open(2001).zoomTuto.Get())) << "shown once only";
}

TEST_F(OptionTutorialsTest, OnALargeFirstPuzzleTheZoomTutorialWaitsForTheOptionTutorial) {
  pixeltale::Ingame& ingame = Open(2001);
  ASSERT_TRUE(Shown(ingame.tutorial.Get()));
  EXPECT_FALSE(Shown(ingame.zoomTuto.Get())) << "one tutorial at a time";
  // Already stored while the zoom tutorial is only waiting its turn, so the key alone does not
  // tell that the card has been visible.
  EXPECT_EQ(app.World().GetServices().preferences.GetInt("ZoomTuto", -1), 0);
  // Zooms while the option tutorial is still up. On a visible card this would move step 0 to 1, so
  // the curStep check at the end shows that it was not counted.
  pixeltale::ZoomBoardAbout(ingame, 1.3f, {0, 0}, {0, 0});
  app.Frames(40);
  EXPECT_FALSE(Shown(ingame.zoomTuto.Get()));

  ingame.tutorial->FindInSubtree("TutorialSkip")->GetComponent<engine::Button>()->onClick.Invoke();
  app.Frames(2);
  EXPECT_FALSE(Shown(ingame.tutorial.Get()));
  ASSERT_TRUE(Shown(ingame.zoomTuto.Get())) << "the zoom tutorial follows the skipped one";
  EXPECT_EQ(ingame.zoomTuto->GetComponent<OptionZoom>()->curStep, 0) << "a gesture made before it showed does not count";
}

TEST_F(OptionTutorialsTest, SkipButtonKeepsInsideTheSafeAreaOnEveryScreenShape) {
  struct Shape {
    int width, height;
    // Given as x, y, width, height: {0, 60, 1080, 1750} on a height of 1920 spans 60 to 1810,
    // which leaves 60 free at the bottom and 110 at the top.
    engine::Rect safe;  // a notch or camera cut-out, rounded corners, a home bar
  };
  const Shape shapes[] = {{1080, 1920, {0, 60, 1080, 1750}},
                          {720, 1280, {0, 40, 720, 1170}},
                          {2048, 1536, {90, 0, 1868, 1536}},
                          {1080, 1080, {40, 40, 1000, 1000}}};
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    // A reference to the running platform's own config, so the new shape applies to the scene that
    // Open loads next.
    engine::HeadlessConfig& config = app.platform.Config();
    config.width = shape.width;
    config.height = shape.height;
    config.safeArea = shape.safe;
    // The previous shape's Open stored the key; without deleting it the tutorial and its skip
    // button would not be shown again.
    app.World().GetServices().preferences.DeleteKey("Tutorial");
    pixeltale::Ingame& ingame = Open(1001);
    app.Frames(2);
    const engine::UiRect& skip = *ingame.tutorial->FindInSubtree("TutorialSkip")->GetComponent<engine::UiRect>();
    const engine::Rect button = pixeltale::UiScreenRect(skip);
    const engine::Rect area = pixeltale::UiScreenRect(*ingame.canvasManager->safeArea);
    EXPECT_GE(button.x, area.x);
    EXPECT_GE(button.y, area.y);
    EXPECT_LE(button.XMax(), area.XMax());
    EXPECT_LE(button.YMax(), area.YMax()) << "clear of the notch";
    // Ties the canvas's safe area to the one the platform reports, since the checks above would
    // also pass inside an area that is too large. Half a pixel is allowed for rounding.
    EXPECT_LE(area.YMax(), shape.safe.YMax() + 0.5f);
  }
}

TEST_F(OptionTutorialsTest, ZoomCardHidesNeitherTheBoardNorItsCluesNorAControlOnAnyScreenShape) {
  const std::pair<int, int> screens[] = {{720, 1280}, {1080, 1920}, {1536, 2048}, {1080, 1080}, {2048, 1536}, {1920, 1080}};
  auto& preferences = app.World().GetServices().preferences;
  preferences.SetInt("Tutorial", 0);
  // Two boards on six screens make twelve runs, each with the key deleted so that the card appears
  // anew.
  for (int key : {2001, 3001})
    for (auto [width, height] : screens) {
      SCOPED_TRACE(std::to_string(key) + " on " + std::to_string(width) + "x" + std::to_string(height));
      app.platform.Config().width = width;
      app.platform.Config().height = height;
      preferences.DeleteKey("ZoomTuto");
      pixeltale::Ingame& ingame = Open(key);
      app.Frames(30);  // the controls have grown in
      ASSERT_TRUE(Shown(ingame.zoomTuto.Get()));
      const engine::Rect card = pixeltale::UiScreenRect(*ingame.zoomTuto->GetComponent<engine::UiRect>());
      // Every rect is stored with a name, so a failure says which clue or control the card covers.
      std::vector<std::pair<std::string, engine::Rect>> shown{{"board", pixeltale::BoardScreenRect(ingame)}};
      for (const auto* list : {&ingame.horizontalTagTextList, &ingame.verticalTagTextList})
        for (const auto& label : *list) shown.emplace_back("clue " + label->text, pixeltale::ClueScreenRect(ingame, *label));
      for (const auto& control : ingame.layoutControls)
        shown.emplace_back(control->GetNode().Name(), pixeltale::ControlScreenRect(*control));
      // The lives are added by hand, next to the controls gathered from layoutControls.
      shown.emplace_back("lives", pixeltale::ControlScreenRect(*ingame.heart));
      for (const auto& [name, rect] : shown) EXPECT_FALSE(card.Overlaps(rect)) << "covers " << name;
      const engine::Rect area = pixeltale::UiScreenRect(*ingame.canvasManager->safeArea);
      // The comparisons include equality, so the card may touch the edge of the safe area but not
      // cross it.
      EXPECT_TRUE(card.x >= area.x && card.XMax() <= area.XMax() && card.y >= area.y && card.YMax() <= area.YMax());
    }
}

}  // namespace
