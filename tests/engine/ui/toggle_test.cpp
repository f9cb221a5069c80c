/*
 * Checks toggles alone and in a group: what a tap or a setter does to the value, to the check
 * mark's tint and to the listeners. Listeners write to a log in the fixture, so a test can tell a
 * change that is announced from one made quietly, and see the order in which group members are
 * told.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Toggle;
using Log = std::vector<std::string>;

class ToggleTest : public ui_testing::UiFixture {
 protected:
  Toggle& AddToggle(const std::string& name, float x, engine::ToggleGroup* group = nullptr) {
    auto& node = AddImage(name, {x, 0}, {40, 40}).GetNode();
    auto& toggle = node.AddComponent<Toggle>();
    toggle.graphic = &AddImage(name + "Check", {0, 0}, {20, 20}, &node);
    // Without a fade the check mark's alpha can be read straight after a change, with no frame in
    // between.
    toggle.graphicFadeSeconds = 0;
    toggle.onValueChanged.AddListener([this, name](bool on) { log.push_back(name + (on ? " on" : " off")); });
    // The group is joined after the listener is added, so any notification caused by joining would
    // show up in the log.
    toggle.SetGroup(group);
    return toggle;
  }
  float CheckAlpha(const Toggle& toggle) { return toggle.graphic->TransitionTint().a; }

  Log log;
};

TEST_F(ToggleTest, ClicksFlipAndNotifyWhileSettingWithoutNotifyStaysQuiet) {
  Toggle& toggle = AddToggle("Sound", 0);
  Frames(1);
  EXPECT_EQ(CheckAlpha(toggle), 0) << "off shows no check mark";

  Tap(ScreenPoint({0, 0}));
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_EQ(CheckAlpha(toggle), 1);
  toggle.SetIsOnWithoutNotify(false);
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_EQ(CheckAlpha(toggle), 0) << "the look follows even without listeners told";
  // The toggle is already off here, so this call adds nothing to the log. The second "Sound on"
  // comes from the next line, and the quiet switch-off between the two left no entry.
  toggle.SetIsOn(false);
  toggle.SetIsOn(true);
  EXPECT_EQ(log, (Log{"Sound on", "Sound on"})) << "only real changes are told";
}

TEST_F(ToggleTest, InAGroupSwitchingOneOnSwitchesTheOthersOff) {
  auto& group = World().CreateNode("Group", &Root()).AddComponent<engine::ToggleGroup>();
  Toggle& slow = AddToggle("Slow", -60, &group);
  Toggle& normal = AddToggle("Normal", 0, &group);
  Toggle& fast = AddToggle("Fast", 60, &group);
  Frames(1);
  EXPECT_TRUE(slow.IsOn()) << "a group that must keep one on starts with its first member on";
  EXPECT_TRUE(log.empty());

  Tap(ScreenPoint({60, 0}));
  // The member that goes off is told before the one that was tapped.
  EXPECT_EQ(log, (Log{"Slow off", "Fast on"}));
  Tap(ScreenPoint({60, 0}));
  EXPECT_TRUE(fast.IsOn()) << "the last one on stays on";
  EXPECT_EQ(log.size(), 2u);

  // Switching a member on without notifying still keeps the group to one toggle on: Fast goes off,
  // and its listener is not told either.
  normal.SetIsOnWithoutNotify(true);
  EXPECT_FALSE(fast.IsOn());
  EXPECT_EQ(log.size(), 2u) << "switched off quietly as well";

  // Normal is the only one on at this point. With switching off allowed, the tap that would have
  // left it on now turns it off, and the group may end up with none on.
  group.bAllowSwitchOff = true;
  Tap(ScreenPoint({0, 0}));
  EXPECT_FALSE(normal.IsOn());
  EXPECT_FALSE(group.AnyTogglesOn());
  EXPECT_EQ(log.back(), "Normal off");
}

}  // namespace
