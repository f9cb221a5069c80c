/*
 * Feeds browser-style events into WebInput and checks what the game then reads from Input. Events
 * wait in the web object until Frame's Next hands them over and begins the frame, so everything
 * sent between two Next calls lands in the same frame. Positions go in as CSS pixels counted from
 * the top and come out as canvas pixels counted from the bottom. The result of Key tells whether
 * the engine takes the key or leaves it to the browser.
 */
#include <gtest/gtest.h>

#include "engine/backend/web/web_input.h"
#include "engine/input/input.h"

namespace {

using engine::BrowserTouch;
using engine::PointerPhase;
using engine::TouchPhase;

// A phone's canvas: 360x640 CSS pixels at a pixel ratio of 3.
const engine::CanvasMetrics kPhone{1080, 1920, 360, 640};

// Holds references, so both objects must outlive it. Deliver runs before BeginFrame, so the frame
// that begins already contains the events just handed over.
struct Frame {
  engine::WebInput& web;
  engine::Input& input;
  void Next() {
    web.Deliver(input);
    input.BeginFrame();
  }
};

TEST(WebInput, TouchesBecomeFingersNumberedAsPhonesDoWithPhasesAndPixelRatio) {
  engine::WebInput web;
  engine::Input input;
  Frame frame{web, input};
  // Browsers number touches as they like; the game sees 0 for the first finger down, then 1.
  web.Touches(PointerPhase::Down, {{417, 10, 20}}, kPhone);
  frame.Next();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  // x is 10 * 3 = 30 and y is (640 - 20) * 3 = 1860.
  EXPECT_EQ(input.GetTouch(0).position, (engine::Vec2{30, 1860})) << "CSS pixels times 3, counted from the bottom";
  EXPECT_EQ(input.PointingDeviceName(), "Touchscreen");

  web.Touches(PointerPhase::Down, {{9, 100, 600}}, kPhone);
  web.Touches(PointerPhase::Move, {{417, 12, 20}}, kPhone);
  frame.Next();
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  // The finger went from x 10 to 12, which is 2 CSS pixels or 6 canvas pixels.
  EXPECT_EQ(input.GetTouch(0).deltaPosition, (engine::Vec2{6, 0}));
  EXPECT_EQ(input.GetTouch(1).fingerId, 1);
  EXPECT_EQ(input.GetTouch(1).position, (engine::Vec2{300, 120}));

  web.Touches(PointerPhase::Up, {{417, 12, 20}}, kPhone);
  web.Touches(PointerPhase::Cancel, {{9, 100, 600}}, kPhone);
  web.Touches(PointerPhase::Move, {{5, 1, 1}}, kPhone);  // never pressed: ignored
  frame.Next();
  // Fingers that end are still listed for one frame so that the game can see their last phase. The
  // unknown touch 5 adds none.
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Canceled);

  web.Touches(PointerPhase::Down, {{23, 50, 50}}, kPhone);
  frame.Next();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0) << "a lifted finger's number comes back";
}

TEST(WebInput, MouseLeftButtonIsAFingerOtherButtonsAreNot) {
  engine::WebInput web;
  engine::Input input;
  Frame frame{web, input};
  web.Mouse(PointerPhase::Down, 2, 50, 50, kPhone);  // right button
  frame.Next();
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_TRUE(input.MouseButtonDown(1)) << "the browser's button 2 is the engine's right button";
  // The right button is still down here, yet only the left one makes a finger.
  web.Mouse(PointerPhase::Down, 0, 50, 50, kPhone);
  web.Mouse(PointerPhase::Move, 0, 60, 50, kPhone);
  frame.Next();
  ASSERT_EQ(input.TouchCount(), 1);
  // Press and move share a frame, and the later position wins: 60 * 3 = 180 and (640 - 50) * 3 =
  // 1770.
  EXPECT_EQ(input.GetTouch(0).position, (engine::Vec2{180, 1770}));
  EXPECT_EQ(input.MousePosition(), (engine::Vec2{180, 1770}));
  EXPECT_EQ(input.PointingDeviceName(), "Mouse");
  web.Mouse(PointerPhase::Up, 0, 60, 50, kPhone);
  frame.Next();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(input.MouseButtonUp(0));
}

TEST(WebInput, EscapeAndTheBrowsersBackAreTheBackKey) {
  engine::WebInput web;
  engine::Input input;
  Frame frame{web, input};
  // Back is a single call with no release of its own, so it has to cause both the press and the
  // letting go one frame later.
  web.Back();
  frame.Next();
  EXPECT_TRUE(input.KeyDown(engine::Key::Escape)) << "one press, seen in the frame it arrived";
  frame.Next();
  EXPECT_FALSE(input.KeyHeld(engine::Key::Escape));

  // The two flags are pressed and repeat.
  EXPECT_TRUE(web.Key("Escape", true, false));
  EXPECT_TRUE(web.Key("Escape", true, true)) << "a repeat is still ours, but no second press";
  frame.Next();
  EXPECT_TRUE(input.KeyDown(engine::Key::Escape));
  EXPECT_TRUE(web.Key("Escape", false, false));
  EXPECT_TRUE(web.Key("ArrowLeft", true, false));
  frame.Next();
  EXPECT_TRUE(input.KeyUp(engine::Key::Escape));
  EXPECT_TRUE(input.KeyDown(engine::Key::Left));
  EXPECT_FALSE(web.Key("F5", true, false)) << "the browser's own keys stay the browser's";
}

// Undo, redo and keyboard play read these; the page reports them by the character they type.
TEST(WebInput, ThePlayKeysArriveWithOrWithoutShift) {
  // Shift changes the character reported for the same physical key, so both characters have to
  // lead to one engine key.
  const std::pair<const char*, engine::Key> keys[] = {
      {"Shift", engine::Key::Shift}, {"Control", engine::Key::Control}, {"z", engine::Key::Z},
      {"Z", engine::Key::Z},         {"x", engine::Key::X},             {"y", engine::Key::Y},
      {"+", engine::Key::Plus},      {"=", engine::Key::Plus},          {"-", engine::Key::Minus}};
  for (const auto& [name, key] : keys) {
    SCOPED_TRACE(name);
    // Fresh objects for each name keep a key still held from the last pass, such as "z" before
    // "Z", from hiding the new press.
    engine::WebInput web;
    engine::Input input;
    Frame frame{web, input};
    EXPECT_TRUE(web.Key(name, true, false));
    frame.Next();
    EXPECT_TRUE(input.KeyDown(key));
  }
  engine::WebInput web;
  // Key is given no modifier state, so "r" is refused whether or not Ctrl is held.
  EXPECT_FALSE(web.Key("r", true, false)) << "Ctrl+R still reloads the page";
}

TEST(WebInput, LosingThePageCancelsEveryFingerAndKeyAndWheelNotchesFollowScrolling) {
  engine::WebInput web;
  engine::Input input;
  Frame frame{web, input};
  web.Touches(PointerPhase::Down, {{1, 10, 10}, {2, 20, 20}}, kPhone);
  web.Key("Backspace", true, false);
  frame.Next();
  web.CancelAll();
  web.Wheel(-200, 0);  // two notches up in pixels
  web.Wheel(3, 1);     // one notch down in lines
  frame.Next();
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Canceled);
  // The second Wheel argument is the unit, 0 for pixels and 1 for lines. Here -200 pixels give +2
  // and 3 lines give -1, which add up to 1 within the frame.
  EXPECT_FLOAT_EQ(input.MouseWheelDelta(), 1) << "scrolling up zooms in, as the desktop's wheel";
  EXPECT_TRUE(input.KeyUp(engine::Key::Backspace)) << "its key-up will never come";
  EXPECT_FALSE(input.KeyHeld(engine::Key::Backspace));
  // Fails if CancelAll releases keys that were not pressed.
  EXPECT_FALSE(input.KeyUp(engine::Key::Escape)) << "keys not held are not let go";
}

// The flag picks the base of 160 or 96: 2.625 * 160 = 420 and 2 * 96 = 192.
TEST(WebInput, PixelRatioGivesDotsPerInch) {
  EXPECT_FLOAT_EQ(engine::DpiFromPixelRatio(2.625, true), 420) << "a phone's CSS pixel is 1/160 inch";
  EXPECT_FLOAT_EQ(engine::DpiFromPixelRatio(2, false), 192) << "a desktop's is 1/96 inch";
  EXPECT_FLOAT_EQ(engine::DpiFromPixelRatio(0, true), 160) << "no ratio reads as 1";
}

}  // namespace
