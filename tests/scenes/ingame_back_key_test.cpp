/*
 * Presses the back key, sent as Escape, on an open puzzle and checks when it flips the option
 * toggle. The test hangs its own toggle and tutorial nodes on the puzzle, then changes one
 * condition at a time between presses.
 */
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "game/puzzle/ingame.h"
#include "tests/support/opened_puzzle.h"

namespace {

// Presses on the next frame, releases on the one after, and runs both, so each call leaves the key
// up and the following call counts as a new press.
void PressBack(testing_support::OpenedPuzzle& puzzle) {
  puzzle.app.platform.Next([](engine::Input& input) { input.KeyChange(engine::Key::Escape, true); });
  puzzle.app.platform.At(puzzle.app.platform.FrameNumber() + 2,
                         [](engine::Input& input) { input.KeyChange(engine::Key::Escape, false); });
  puzzle.app.Frames(2);
}

TEST(IngameBackKeyTest, TogglesTheOptionsUnlessTheTutorialCoversThem) {
  testing_support::OpenedPuzzle puzzle(1001);
  engine::Node& node = puzzle.app.World().CreateNode("OptionToggle");
  node.AddComponent<engine::UiRect>();
  auto& option = node.AddComponent<engine::Toggle>();
  puzzle.ingame->optionToggle = &option;

  PressBack(puzzle);
  EXPECT_TRUE(option.IsOn());
  PressBack(puzzle);
  EXPECT_FALSE(option.IsOn());

  node.SetLocalScale(0.5f);
  PressBack(puzzle);
  EXPECT_FALSE(option.IsOn()) << "not while the option button is still opening";
  node.SetLocalScale(1);

  engine::Node& tutorial = puzzle.app.World().CreateNode("Tutorial");
  puzzle.ingame->tutorial = &tutorial;
  PressBack(puzzle);
  EXPECT_FALSE(option.IsOn()) << "not while the tutorial is shown";
}

}  // namespace
