/*
 * Steps a Popup with three boards and a backdrop through opening, closing and Off, reading board
 * scales, backdrop alpha and callback counts between frames. Boards start 0.1 s apart, from board
 * 0 when opening and from the last when closing. A full run therefore takes 0.2 + 0.3 = 0.5 s, or
 * ten frames, and the frame counts in the tests add up to moments just before and after these
 * limits.
 */
#include "game/ui/popup.h"

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::Popup;

// Frames of 0.05 s: the 0.1 s stagger is two frames, one board's 0.3 s zoom six.
struct PopupTest : ::testing::Test {
  testing_support::HeadlessApp app{[] {
    engine::HeadlessConfig c;
    c.frameStep = 0.05f;
    return c;
  }()};
  // Declared after app because members initialise in declaration order and this one needs its
  // world.
  engine::Node& node = app.World().CreateNode("Popup");
  Popup& popup = node.AddComponent<Popup>();
  engine::UiImage* backdrop = nullptr;
  std::vector<engine::Node*> boards;
  int opened = 0, closed = 0;

  void SetUp() override {
    engine::Node& dim = node.CreateChild("Backdrop");
    backdrop = &dim.AddComponent<engine::UiImage>();
    // Distinct red, green and blue values let the tests see that a fade touches alpha alone.
    backdrop->color = engine::Color{0.1f, 0.2f, 0.3f, 0};
    popup.backgroundImage = backdrop;
    for (int i = 0; i < 3; ++i) AddBoard();
    for (auto* board : boards) board->SetLocalScale(popup.startValue);
  }
  void AddBoard() {
    boards.push_back(&node.CreateChild("Board" + std::to_string(boards.size())));
    popup.boardList.emplace_back(boards.back());
  }
  float Scale(int i) const { return boards[i]->LocalScale().x; }
  void Open() { popup.Open([this] { ++opened; }); }
  void Close() { popup.Close([this] { ++closed; }); }
};

TEST_F(PopupTest, OpenStaggersTheBoardsAndCallsBackWhenTheLastHasGrown) {
  Open();
  EXPECT_TRUE(node.ActiveSelf());
  app.Frames(1);
  EXPECT_GT(Scale(0), 0) << "board 0 starts at once";
  app.Frames(1);
  // At 0.1 s board 1's delay has just run out, so movement shows only in the next frame.
  EXPECT_EQ(Scale(1), 0);
  app.Frames(1);
  EXPECT_GT(Scale(1), 0) << "board 1 after 0.1 s";
  app.Frames(1);
  EXPECT_EQ(Scale(2), 0);
  app.Frames(1);
  EXPECT_GT(Scale(2), 0) << "board 2 after 0.2 s";
  app.Frames(4);
  EXPECT_EQ(opened, 0) << "0.45 s";
  app.Frames(1);
  EXPECT_EQ(opened, 1) << "0.5 s";
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Scale(i), popup.endValue);
  EXPECT_FLOAT_EQ(backdrop->color.a, popup.backgoundAlpha);
  EXPECT_FLOAT_EQ(backdrop->color.r, 0.1f) << "only the backdrop's alpha changes";
  app.Frames(10);
  EXPECT_EQ(opened, 1);
}

TEST_F(PopupTest, CloseShrinksTheLastBoardFirstAndHidesAfterTheCallback) {
  Open();
  // Twelve frames are 0.6 s, past the 0.5 s opening, so closing starts from fully grown boards.
  app.Frames(12);
  bool bActiveInCallback = false;
  // Reads the active state inside the callback, since afterwards the node is hidden whichever came
  // first.
  popup.Close([&] { bActiveInCallback = node.ActiveSelf(); ++closed; });
  app.Frames(1);
  EXPECT_NE(Scale(2), popup.endValue) << "board 2 starts at once (the in-back ease first pulls outward)";
  EXPECT_FLOAT_EQ(Scale(0), popup.endValue);
  app.Frames(3);
  EXPECT_FLOAT_EQ(Scale(0), popup.endValue) << "board 0 waits 0.2 s";
  app.Frames(1);
  EXPECT_NE(Scale(0), popup.endValue);
  app.Frames(4);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(node.ActiveSelf()) << "still shown during the closing animation";
  app.Frames(1);
  EXPECT_EQ(closed, 1) << "0.5 s";
  EXPECT_TRUE(bActiveInCallback) << "the callback runs just before hiding";
  EXPECT_FALSE(node.ActiveSelf());
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Scale(i), popup.startValue);
  EXPECT_FLOAT_EQ(backdrop->color.a, 0);
}

TEST_F(PopupTest, CloseDuringOpeningShrinksFromWhereTheBoardStands) {
  Open();
  app.Frames(4);
  float reached = Scale(0);
  ASSERT_GT(reached, 0);
  // Board 0 must be caught partway, 0.2 s into its 0.3 s zoom, or the check below could not tell
  // stopped from completed.
  ASSERT_NE(reached, popup.endValue);
  Close();
  // 0.15 s is still within board 0's 0.2 s closing delay.
  app.Frames(3);
  EXPECT_FLOAT_EQ(Scale(0), reached) << "stopped, not completed, and waiting for its turn";
  app.Frames(20);
  EXPECT_EQ(opened, 0) << "the opening callback never runs";
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(node.ActiveSelf());
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Scale(i), popup.startValue);
}

TEST_F(PopupTest, OffHidesAtOnceWithoutCallbacks) {
  for (int busyFrames : {3, 14}) {  // during opening, during closing
    opened = closed = 0;
    Open();
    app.Frames(busyFrames);
    if (busyFrames > 12) {
      // After 14 frames, 0.7 s, the opening callback has already run, so its count is cleared to
      // leave only calls made after this point.
      opened = 0;
      Close();
      app.Frames(2);
    }
    popup.Off();
    EXPECT_FALSE(node.ActiveSelf());
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Scale(i), popup.startValue) << busyFrames;
    EXPECT_FLOAT_EQ(backdrop->color.a, 0);
    EXPECT_FLOAT_EQ(backdrop->color.g, 0.2f);
    app.Frames(20);
    EXPECT_EQ(opened + closed, 0) << busyFrames;
    EXPECT_FLOAT_EQ(backdrop->color.a, 0) << "the backdrop fade was stopped";
  }
}

TEST_F(PopupTest, WithoutBackdropOnlyTheBoardsMove) {
  // Only the popup's pointer is cleared; the fixture's own still reaches the image, to show it
  // stays untouched.
  popup.backgroundImage = nullptr;
  Open();
  app.Frames(10);
  EXPECT_EQ(opened, 1);
  EXPECT_FLOAT_EQ(backdrop->color.a, 0);
  Close();
  app.Frames(10);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(node.ActiveSelf());
}

TEST_F(PopupTest, EmptyBoardListNeverCallsBackAndCloseDoesNotHide) {
  // With no boards there is no last zoom to finish: the backdrop still fades in, but neither
  // callback comes and only Off hides the node.
  popup.boardList.clear();
  Open();
  app.Frames(20);
  EXPECT_EQ(opened, 0);
  EXPECT_FLOAT_EQ(backdrop->color.a, popup.backgoundAlpha);
  Close();
  app.Frames(20);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(node.ActiveSelf());
  popup.Off();
  EXPECT_FALSE(node.ActiveSelf());
}

}  // namespace
