/*
 * Sends touches and mouse moves through the event system and checks which nodes hear of them, and
 * in what order. Recorder components on several nodes append to one log owned by the fixture, so
 * the order across nodes can be compared as a whole. Other tests ask the system directly which
 * pointers are over an element and which node is selected. Each touch, move or lift is handled in
 * a frame of its own, which is what makes the frame counts and logs below predictable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/button.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::PointerEvent;
using engine::Vec2;

using Log = std::vector<std::string>;

// Writes every pointer event it receives as "event:node".
class Recorder : public engine::Component,
                 public engine::PointerEnterListener,
                 public engine::PointerExitListener,
                 public engine::PointerDownListener,
                 public engine::PointerUpListener,
                 public engine::PointerClickListener {
 public:
  // Only a reference is kept, so the log must outlive the last event sent to this component.
  explicit Recorder(Log& target) : log(target) {}
  void OnPointerEnter(PointerEvent&) override { Write("enter"); }
  void OnPointerExit(PointerEvent&) override { Write("exit"); }
  void OnPointerDown(PointerEvent&) override { Write("down"); }
  void OnPointerUp(PointerEvent&) override { Write("up"); }
  void OnPointerClick(PointerEvent&) override { Write("click"); }

 private:
  void Write(const char* what) { log.push_back(std::string(what) + ":" + GetNode().Name()); }
  Log& log;
};

// Listens for drags but not for presses, so a press that lands on it or on a child can belong to
// another listener until a drag begins. Positions are logged as whole screen pixels in x.
class DragRecorder : public engine::Component,
                     public engine::DragBeginListener,
                     public engine::DragListener,
                     public engine::DragEndListener {
 public:
  explicit DragRecorder(Log& target) : log(target) {}
  void OnDragBegin(PointerEvent&) override { log.push_back("begin"); }
  void OnDrag(PointerEvent& event) override { log.push_back("drag " + std::to_string(int(event.position.x))); }
  void OnDragEnd(PointerEvent&) override { log.push_back("end"); }

 private:
  Log& log;
};

// Records in its update what game code would see of the pointer in that frame.
class OverInterfaceProbe : public engine::Behaviour {
 public:
  // Gets one entry for each update, so an index counts the frames since the probe was created.
  std::vector<bool> seen;
  void OnUpdate() override { seen.push_back(engine::EventSystem::Of(GetWorld()).IsPointerOverElement(0)); }
};

class EventSystemTest : public ui_testing::UiFixture {
 protected:
  Log log;
};

TEST_F(EventSystemTest, ATapDeliversEnterDownUpClickExitToTheNearestListener) {
  auto& panel = AddImage("Panel", {0, 0}, {100, 100});
  panel.GetNode().AddComponent<Recorder>(log);
  AddImage("Icon", {0, 0}, {20, 20}, &panel.GetNode());  // no listener: events go up to Panel

  Tap(ScreenPoint({0, 0}));
  EXPECT_EQ(log, (Log{"enter:Panel", "down:Panel", "up:Panel", "click:Panel", "exit:Panel"}));
}

// The release goes to A, which took the press, although the finger is over B by then. B sees only
// the finger entering and leaving, and no click is sent because press and release were over
// different elements.
TEST_F(EventSystemTest, AReleaseAwayFromThePressedElementIsNoClick) {
  AddImage("A", {-50, 0}, {40, 40}).GetNode().AddComponent<Recorder>(log);
  AddImage("B", {50, 0}, {40, 40}).GetNode().AddComponent<Recorder>(log);
  Touch(0, ScreenPoint({-50, 0}));
  Move(0, ScreenPoint({50, 0}));
  Lift(0, ScreenPoint({50, 0}));
  EXPECT_EQ(log, (Log{"enter:A", "down:A", "exit:A", "enter:B", "up:A", "exit:B"}));
}

TEST_F(EventSystemTest, DragsStartPastTheThresholdAndTakeThePressFromAnotherListener) {
  Input().dragThreshold = 10;
  auto& strip = AddImage("Strip", {0, 0}, {200, 60});
  strip.GetNode().AddComponent<DragRecorder>(log);
  AddImage("Item", {0, 0}, {40, 40}, &strip.GetNode()).GetNode().AddComponent<Recorder>(log);

  // The start is at x = 100 on the screen. At 9 pixels the threshold of 10 is not reached; at 12
  // the strip's drag begins, the item's press is ended with an up, and the first drag reports 112.
  // At 30 the finger has left the item, which reaches only 20 pixels from its centre, so its exit
  // comes before drag 130.
  Vec2 start = ScreenPoint({0, 0});
  Touch(0, start);
  Move(0, start + Vec2{9, 0});
  EXPECT_EQ(log, (Log{"enter:Item", "down:Item"})) << "below the threshold nothing drags yet";
  Move(0, start + Vec2{12, 0});
  Move(0, start + Vec2{30, 0});
  Lift(0, start + Vec2{30, 0});
  EXPECT_EQ(log, (Log{"enter:Item", "down:Item", "begin", "up:Item", "drag 112", "exit:Item", "drag 130", "end"}))
      << "the drag ends the item's press, so there is no click";
}

TEST_F(EventSystemTest, PointerOverInterfaceIsKnownBeforeGameUpdatesAndPerPointer) {
  AddImage("Panel", {0, 0}, {100, 100});
  auto& probe = World().CreateNode("Probe").AddComponent<OverInterfaceProbe>();
  Touch(0, ScreenPoint({0, 0}));
  // The second finger lands 150 units above the centre, beyond the panel's edge at 50, so the two
  // pointers must give different answers in the same frame.
  Touch(1, ScreenPoint({0, 150}));
  EXPECT_TRUE(Events().IsPointerOverElement(0));
  EXPECT_FALSE(Events().IsPointerOverElement(1));
  Lift(0, ScreenPoint({0, 0}));
  EXPECT_TRUE(Events().IsPointerOverElement(0)) << "the frame a finger lifts still answers for it";
  Frames(1);
  EXPECT_FALSE(Events().IsPointerOverElement(0));
  // Four frames have run: one for each touch, one for the lift and one after it. The updates saw
  // the same answers as the checks made after each frame, so the hits are known before game code
  // runs.
  EXPECT_EQ(probe.seen, (std::vector<bool>{true, true, true, false}));

  EXPECT_FALSE(Events().IsPointerOverElement(engine::kMousePointerId)) << "the mouse has not moved yet";
  app.platform.Next([&](engine::Input& in) { in.MouseMove(ScreenPoint({10, 10})); });
  Frames(1);
  EXPECT_FALSE(Events().IsPointerOverElement(engine::kMousePointerId)) << "finger 1 still holds the screen";
  app.platform.Next([&](engine::Input& in) { in.FingerUp(1, ScreenPoint({0, 150})); });
  // The first frame still deals with the finger that lifts, as for finger 0 above, so the mouse is
  // checked only after a second one.
  Frames(2);
  EXPECT_TRUE(Events().IsPointerOverElement(engine::kMousePointerId));
}

TEST_F(EventSystemTest, PressingAControlSelectsItAndPressingElsewhereClearsIt) {
  auto& button = AddImage("Button", {0, 0}, {60, 30}).GetNode().AddComponent<engine::Button>();
  // A plain image without a control: pressing it hits something, yet leaves nothing selected.
  AddImage("Backdrop", {0, -100}, {200, 60});
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });

  Tap(ScreenPoint({0, 0}));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Events().Selected(), &button.GetNode());
  Tap(ScreenPoint({0, -100}));
  EXPECT_EQ(Events().Selected(), nullptr);
  // The selection was already cleared by the backdrop, so the last check shows that pressing a
  // disabled button does not select it again.
  button.bInteractable = false;
  Tap(ScreenPoint({0, 0}));
  EXPECT_EQ(clicks, 1) << "a button that is not interactable ignores clicks";
  EXPECT_EQ(Events().Selected(), nullptr);
}

}  // namespace
