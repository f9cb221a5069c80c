/*
 * Tests finding the controls visible on screen, tapping them from a text script and dumping them
 * with the player's progress as JSON. The fixture builds buttons under one canvas in a headless
 * app, and each button appends its node name to a shared list when pressed, so a test can tell
 * which control a tap reached. Every test runs a frame between building the controls and looking
 * at them. A script is parsed first, then a player schedules its actions on coming frames, and the
 * fixture has to run those frames itself.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "app/state_dump.h"
#include "app/ui_elements.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_mask.h"
#include "engine/ui/ui_rect.h"
#include "game/state/user_database.h"
#include "tests/support/headless_app.h"

namespace {

// A 400 x 800 overlay canvas with controls that can and cannot be seen.
struct ScriptedMenusTest : ::testing::Test {
  // The app is declared before the other members, so its world exists when this body creates the
  // canvas. Config is static because it is called before the fixture is fully built.
  ScriptedMenusTest() : app(Config()) {
    root = &app.World().CreateNode("Canvas");
    root->AddComponent<engine::Canvas>();
  }
  static engine::HeadlessConfig Config() {
    engine::HeadlessConfig config;
    config.width = 400;
    config.height = 800;
    return config;
  }

  // Builds a 100 x 60 button, under the canvas unless a parent is given. The image has to go on
  // first: the UiRect fetched right after it is used without a null check. The listener keeps its
  // own copy of the name, since the argument may be a temporary.
  engine::Node& Control(const std::string& name, engine::Vec2 at, engine::Node* parent = nullptr) {
    engine::Node& node = app.World().CreateNode(name, parent ? parent : root);
    node.AddComponent<engine::UiImage>();
    auto& rect = *node.GetComponent<engine::UiRect>();
    rect.SetSizeDelta({100, 60});
    rect.SetAnchoredPosition(at);
    node.AddComponent<engine::Button>().onClick.AddListener([this, name] { clicks.push_back(name); });
    return node;
  }
  // The text goes on a child node stretched over the control, and the control is then listed with
  // that text as its label; the child is not listed as a control of its own.
  void Caption(engine::Node& control, const std::string& text) {
    engine::Node& node = control.CreateChild("Text");
    node.AddComponent<engine::Label>().text = text;
    node.GetComponent<engine::UiRect>()->Stretch();
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& element : pixeltale::ActiveUiElements(app.World())) names.push_back(element.name);
    return names;
  }
  // Returns how many actions failed. With the platform at frame 10 and the last action on frame
  // 15, six frames run before the failures are read. The parse check is an EXPECT because the
  // ASSERT macros of gtest only work in functions returning void.
  int Play(const std::string& script) {
    pixeltale::ParsedScript parsed = pixeltale::ParseInputScript(script);
    EXPECT_TRUE(parsed.Ok()) << parsed.error;
    pixeltale::InputScriptPlayer player(app.platform, app.World());
    uint64_t last = player.Schedule(parsed.actions, app.platform.FrameNumber() + 1);
    app.Frames(static_cast<int>(last - app.platform.FrameNumber()) + 1);
    return player.Failures();
  }

  testing_support::HeadlessApp app;
  engine::Node* root = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(ScriptedMenusTest, OnlyControlsThatCanBeSeenAreListedInDrawingOrder) {
  Caption(Control("Play", {0, 200}), "<color=#FF0000FF>Start</color>");
  Control("Hidden", {0, 100}).SetActive(false);
  Control("Shrunk", {0, 0}).SetLocalScale({0, 0, 0});
  engine::Node& faded = Control("Faded", {0, -100});
  faded.AddComponent<engine::CanvasGroup>().alpha = 0;
  engine::Node& window = Control("Window", {0, -250});
  window.AddComponent<engine::UiMask>();
  // Centred 300 to the right of the window, it spans x 450 to 550, while the window's mask ends at
  // 250.
  Control("Clipped", {300, 0}, &window);
  // This node carries both a Button and a Toggle and must still be listed only once.
  Control("Inside", {0, 0}, &window).AddComponent<engine::Toggle>();
  app.Frames(1);

  EXPECT_EQ(Names(), (std::vector<std::string>{"Play", "Window", "Inside"}));
  auto elements = pixeltale::ActiveUiElements(app.World());
  EXPECT_EQ(elements[0].label, "Start");
  // Centre of the screen is (200, 400); the button is 100 x 60 at 200 above it.
  EXPECT_EQ(elements[0].screen, (engine::Rect{150, 570, 100, 60}));
}

TEST_F(ScriptedMenusTest, TapPressesTheFirstMatchByNameOrLabelAndCountsAMiss) {
  Caption(Control("Play", {0, 200}), "Start");
  Caption(Control("Again", {0, 0}), "Start");
  Control("Hidden", {0, -200}).SetActive(false);
  app.Frames(1);

  // Both captions read Start, so the first tap goes to Play, which is drawn first; the second
  // finds its control by node name.
  EXPECT_EQ(Play("tap Start\ntap Again\n"), 0);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Again"}));
  EXPECT_EQ(Play("wait 1\ntap Hidden\ntap Play\n"), 1);
  EXPECT_EQ(clicks.size(), 3u) << "a miss does not stop the script";
  EXPECT_FALSE(pixeltale::ParseInputScript("tap\n").Ok());
  EXPECT_EQ(pixeltale::ParseInputScript("tap Reset the game? # comment\n").actions[0].text, "Reset the game?");
}

TEST_F(ScriptedMenusTest, DumpListsTheControlsAndTheProgress) {
  Caption(Control("Play", {0, 200}), "Start");
  pixeltale::UserDatabase::SetDataFolder(app.data.Path());
  pixeltale::UserData& data = pixeltale::UserDatabase::GetUserData();
  data = pixeltale::UserDatabase::CreateDefaultUserData();
  ASSERT_GE(data.mapData.size(), 2u);
  data.mapData[0].second.bClear = true;
  const int firstKey = data.mapData[0].first;
  pixeltale::MapData* big = data.FindMapData(10001);
  ASSERT_NE(big, nullptr);
  app.Frames(1);

  auto state = nlohmann::json::parse(pixeltale::DumpState(app.World()));
  // The user data outlives the test, so the defaults go back before the checks below, where a
  // failing ASSERT would leave early. The first key was copied out beforehand for the same reason.
  data = pixeltale::UserDatabase::CreateDefaultUserData();
  ASSERT_EQ(state["ui"].size(), 1u);
  EXPECT_EQ(state["ui"][0]["name"], "Play");
  EXPECT_EQ(state["ui"][0]["label"], "Start");
  EXPECT_EQ(state["ui"][0]["rect"], nlohmann::json::parse("[150, 570, 100, 60]"));
  EXPECT_EQ(state["progress"]["cleared"], nlohmann::json::array({firstKey}));
  EXPECT_EQ(state["progress"]["tiles"]["10001"], nlohmann::json::parse("[22, 25]"));
}

}  // namespace
