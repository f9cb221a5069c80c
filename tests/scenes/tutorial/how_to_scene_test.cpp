/*
 * Plays the how-to pages in a headless app with taps, drags and the back key, and checks when a
 * page turns, what paging back restores and where closing leads. In the fixture, Open stores the
 * "Intro" preference before loading the scene, GoTo pages forward without answering, and Answer
 * taps boxes until the selection matches. A right selection turns the page only after a delay, so
 * tests run kTurnFrames before they look at curPage. The screen-shape tests at the end build an
 * app of their own for each size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/board/board_screen_rects.h"
#include "game/state/game_manager.h"
#include "game/state/preference_keys.h"
#include "game/tutorial/how_to.h"
#include "game/tutorial/pixel_box.h"
#include "game/tutorial/practice_board_view.h"
#include "game/tutorial/tutorial_step.h"
#include "scenes/register_scenes.h"
#include "tests/scenes/menus/menu_test_support.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::HowTo;
using pixeltale::PixelBox;
using pixeltale::TutorialStep;

// Long enough for the last box's colour change and the half-second check after it.
constexpr int kTurnFrames = 75;

struct HowToTest : ::testing::Test {
  // The default of 3 is past the first run: the start leaves it alone and closing goes to "Main".
  HowTo& Open(int intro = 3) {
    pixeltale::RegisterScenes(app.World());
    app.World().GetServices().preferences.SetInt(pixeltale::prefs::kIntro, intro);
    app.World().LoadSceneNow("HowTo");
    app.Frames(3);
    return *app.World().FindByType<HowTo>();
  }
  // Looks up whichever page curPage names at the time, so fetch the step again after a page has
  // turned.
  TutorialStep& Page(HowTo& howTo) { return *howTo.steps[howTo.curPage]->GetComponent<TutorialStep>(); }
  // Moves forward only; a page at or before the current one leaves curPage as it is.
  void GoTo(HowTo& howTo, int page) {
    while (howTo.curPage < page) howTo.Next();
    app.Frames(2);
  }
  // Finger input is given in screen coordinates, so the centre of the box's local rect is
  // converted first.
  engine::Vec2 Centre(const PixelBox& box) {
    const auto* rect = box.GetNode().GetComponent<engine::UiRect>();
    return rect->LocalToScreen().Apply(rect->LocalRect().Center());
  }
  void TapBox(const PixelBox& box) { menu_testing::Tap(app, box.GetNode()); }
  // Selects exactly the boxes of `wanted` (by index) with taps.
  void Answer(TutorialStep& step, const std::vector<bool>& wanted) {
    // A tap flips a box, so only boxes that differ from `wanted` are touched: from {on, off} to
    // {on, on} is one tap, on the second box. Inactive boxes are passed over, and `wanted` needs
    // an entry for each active one.
    for (size_t i = 0; i < step.boxes.size(); ++i)
      if (step.boxes[i]->isActive && step.boxes[i]->IsSelect() != wanted[i]) TapBox(*step.boxes[i]);
  }
  testing_support::HeadlessApp app;
};

// Every page with an answer, on a right, a wrong and a partly right selection.
TEST_F(HowToTest, PagesTurnOnlyOnTheRightAnswer) {
  HowTo& howTo = Open();
  // Pages 3 and 8 are left out. After page 2 turns, curPage is 3, and GoTo(4) steps over it with a
  // single Next.
  for (int page : {0, 1, 2, 4, 5, 6, 7, 9, 10, 11}) {
    GoTo(howTo, page);
    TutorialStep& step = Page(howTo);
    std::vector<bool> everything(step.boxes.size(), true);
    // The answer with its first active right box taken out: {true, true, false} becomes {false,
    // true, false}.
    std::vector<bool> partly = step.answer;
    for (size_t i = 0; i < partly.size(); ++i)
      if (partly[i] && step.boxes[i]->isActive) {
        partly[i] = false;
        break;
      }
    for (const auto& wrong : {everything, partly}) {
      // Where every box belongs to the answer, `everything` is no wrong selection and would turn
      // the page.
      if (wrong == step.answer) continue;
      Answer(step, wrong);
      app.Frames(kTurnFrames);
      ASSERT_EQ(howTo.curPage, page) << "step " << step.step << " turned on a wrong answer";
    }
    // The partly right selection is still in place, so tapping the one box it lacks completes the
    // answer.
    Answer(step, step.answer);
    app.Frames(kTurnFrames);
    EXPECT_EQ(howTo.curPage, page + 1) << "step " << step.step;
  }
}

TEST_F(HowToTest, UndoingWithinTheHalfSecondKeepsThePage) {
  HowTo& howTo = Open();
  TutorialStep& step = Page(howTo);
  // Selects all boxes but the last, so that the single tap after the wait completes the selection
  // and starts the check.
  for (size_t i = 0; i + 1 < step.boxes.size(); ++i) TapBox(*step.boxes[i]);
  app.Frames(kTurnFrames);
  TapBox(*step.boxes.back());
  app.Frames(32);  // the colour change has ended and the check is waiting
  // Deselects the last box while the check is pending. The page may stay only if the selection is
  // judged at the end of the wait, not when it was first completed.
  TapBox(*step.boxes.back());
  app.Frames(kTurnFrames);
  EXPECT_EQ(howTo.curPage, 0);
}

TEST_F(HowToTest, DragCopiesThePressedBoxsStateAndInactiveBoxesStay) {
  HowTo& howTo = Open();
  GoTo(howTo, 2);
  auto& boxes = Page(howTo).boxes;
  boxes[3]->isActive = false;
  // Each finger event is queued for the next frame and followed by a frame, so the finger visits
  // every box between `from` and `to` in turn and none is jumped over.
  auto drag = [this, &boxes](int from, int to) {
    app.platform.Next([at = Centre(*boxes[from])](engine::Input& input) { input.FingerDown(0, at); });
    app.Frames(1);
    for (int i = from + 1; i <= to; ++i) {
      app.platform.Next([at = Centre(*boxes[i])](engine::Input& input) { input.FingerMove(0, at); });
      app.Frames(1);
    }
    app.platform.Next([at = Centre(*boxes[to])](engine::Input& input) { input.FingerUp(0, at); });
    app.Frames(2);
  };
  // The press turns box 0 on, and the drag carries "on" to 1, 2 and 4; box 3 is inactive and keeps
  // its state.
  drag(0, 4);
  std::vector<bool> states;
  for (auto& box : boxes) states.push_back(box->IsSelect());
  EXPECT_EQ(states, (std::vector<bool>{true, true, true, false, true}));
  // Box 1 is on by now, so pressing it turns it off and the drag copies "off" to box 2. Boxes 0
  // and 4 lie outside the stroke and stay on.
  drag(1, 2);
  states.clear();
  for (auto& box : boxes) states.push_back(box->IsSelect());
  EXPECT_EQ(states, (std::vector<bool>{true, false, false, false, true}));
}

TEST_F(HowToTest, PagingBackShowsThePageFromTheStart) {
  HowTo& howTo = Open();
  GoTo(howTo, 5);
  auto& board = *app.World().FindByType<pixeltale::PracticeBoardView>();
  // Page 5 wraps this clue in a colour tag. Finding the tag here first proves that the plain "5"
  // after PrevButton was restored and not simply never changed.
  EXPECT_EQ(board.verticalNumberTags[0]->text, "<color=#323232FF>5</color>");
  howTo.PrevButton();
  app.Frames(2);
  EXPECT_EQ(board.verticalNumberTags[0]->text, "5");
  EXPECT_EQ(board.horizontalNumberTags[2]->text, "1 2");
  for (int cell : {0, 5, 10, 15, 20}) EXPECT_EQ(board.tiles[cell]->color, (engine::Color{1, 1, 1, 1})) << cell;
  for (auto& box : Page(howTo).boxes) EXPECT_FALSE(box->IsSelect());
}

// The back key leaves for the first-run destination only while the first run is on.
TEST_F(HowToTest, ClosingLeadsOnInTheFirstRunOrHome) {
  struct Case {
    int intro;
    // Loading the scene turns 1 into 2 and leaves 3 and 0 untouched; only the first of these
    // closes to DestSceneName.
    int introAfterStart;
    const char* destination;
  };
  for (const Case& c : {Case{1, 2, "Chapter1_3"}, Case{3, 3, "Main"}, Case{0, 0, "Main"}}) {
    // Set for every case, so the two that end in "Main" show that the destination is ignored
    // there.
    pixeltale::GameManager::Instance().DestSceneName = "Chapter1_3";
    Open(c.intro);
    EXPECT_EQ(app.World().GetServices().preferences.GetInt(pixeltale::prefs::kIntro), c.introAfterStart);
    app.platform.Next([](engine::Input& input) { input.KeyChange(engine::Key::Escape, true); });
    // The release falls within the three frames run below, so the key is up again before the next
    // case opens the scene.
    app.platform.At(app.platform.FrameNumber() + 2, [](engine::Input& input) { input.KeyChange(engine::Key::Escape, false); });
    app.Frames(3);
    EXPECT_EQ(app.World().ActiveSceneName(), c.destination) << c.intro;
  }
}

// A player who answers every page reaches the finished shoe on the success board.
TEST_F(HowToTest, AWholeRunEndsOnThePracticePicture) {
  HowTo& howTo = Open();
  for (int page = 0; page < 12; ++page) {
    ASSERT_EQ(howTo.curPage, page);
    TutorialStep& step = Page(howTo);
    // A page without an answer has no selection that could turn it, so the run goes on through the
    // next button.
    if (step.answer.empty()) {
      app.Frames(330);  // the next button grows in once the guides have run
      menu_testing::Tap(app, howTo.nextButton->GetNode(), 2);
    } else {
      Answer(step, step.answer);
      app.Frames(kTurnFrames);
    }
  }
  EXPECT_EQ(howTo.curPage, 12);
  EXPECT_NE(app.World().FindByName("ListButton"), nullptr);
  EXPECT_EQ(howTo.prevButton->GetNode().LocalScale().x, 0) << "nothing to go back to under the success board";
}

// Does not derive from HowToTest, whose app is a member built with the default size; here the size
// goes into the config before the app is constructed.
struct HowToScreenTest : ::testing::TestWithParam<std::pair<int, int>> {};

// The pages' texts, in the language with the longest, keep clear of the close button in the
// screen's corner, and the pager's buttons keep their share of the page, on every screen shape.
TEST_P(HowToScreenTest, TextsKeepClearOfTheCloseButtonAndTheButtonsStayInProportion) {
  engine::HeadlessConfig config;
  config.width = GetParam().first;
  config.height = GetParam().second;
  testing_support::HeadlessApp app(config);
  menu_testing::StartAsReturningPlayer(app);
  app.World().GetServices().preferences.SetInt("Language", 34);
  app.World().LoadSceneNow("HowTo");
  app.Frames(3);
  HowTo& howTo = *app.World().FindByType<HowTo>();
  // Both rects are measured once on the first page, so the loop relies on the close button staying
  // put while pages turn.
  const engine::Rect close = pixeltale::UiScreenRect(*howTo.closeButton->GetNode().GetComponent<engine::UiRect>());
  const engine::Rect content = pixeltale::UiScreenRect(*app.World().FindByName("Content")->GetComponent<engine::UiRect>());
  EXPECT_LT(close.width, content.width * 0.15f) << "the close button dwarfs the page";
  for (size_t page = 0; page < howTo.steps.size(); ++page) {
    for (engine::Label* label : howTo.steps[page]->GetComponentsInChildren<engine::Label>()) {
      if (label->text.empty()) continue;
      // Compares the label's whole rect, not just its drawn letters, so even blank space in a
      // label must stay clear of the button.
      const engine::Rect text = pixeltale::UiScreenRect(label->GetUiRect());
      EXPECT_FALSE(text.Overlaps(close)) << "page " << page + 1 << ": \"" << label->text << "\"";
    }
    howTo.Next();
    app.Frames(2);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, HowToScreenTest,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{1536, 2048}, std::pair{2048, 1536},
                                           std::pair{1080, 1080}, std::pair{1920, 1080}));

}  // namespace
