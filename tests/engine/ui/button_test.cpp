/*
 * Moves a button through its selection states with simulated mouse input and compares the tint its
 * image receives with the colour block. Input is queued on the headless platform as a callback and
 * takes effect in the next frame, so the mouse helpers queue one change and then run one frame.
 * Colours are compared with a small tolerance because the tints are products and blends of floats.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Color;
using engine::SelectionState;

// A failure is reported at these lines and not at the caller's, so `when` has to say which step it
// belongs to.
void ExpectColor(Color actual, Color expected, const char* when) {
  EXPECT_NEAR(actual.r, expected.r, 1e-3) << when;
  EXPECT_NEAR(actual.g, expected.g, 1e-3) << when;
  EXPECT_NEAR(actual.b, expected.b, 1e-3) << when;
  EXPECT_NEAR(actual.a, expected.a, 1e-3) << when;
}

class ButtonTest : public ui_testing::UiFixture {
 protected:
  // With a fade duration of 0 a tint is complete after the frame that changes the state. The
  // multiplier differs from 1 so that a tint which left it out would fail.
  ButtonTest() {
    image = &AddImage("Button", {0, 0}, {80, 40});
    button = &image->GetNode().AddComponent<engine::Button>();
    button->colors.normal = {1, 1, 1, 1};
    button->colors.highlighted = {0.9f, 0.9f, 1, 1};
    button->colors.pressed = {0.5f, 0.5f, 0.5f, 1};
    button->colors.selected = {0.8f, 1, 0.8f, 1};
    button->colors.disabled = {0.4f, 0.4f, 0.4f, 0.5f};
    button->colors.colorMultiplier = 1.5f;
    button->colors.fadeDuration = 0;
  }
  void MouseTo(engine::Vec2 canvasPoint) {
    app.platform.Next([p = ScreenPoint(canvasPoint)](engine::Input& in) { in.MouseMove(p); });
    Frames(1);
  }
  void MouseButton(bool bDown) {
    app.platform.Next([bDown](engine::Input& in) { in.MouseButtonChange(0, bDown); });
    Frames(1);
  }

  engine::UiImage* image = nullptr;
  engine::Button* button = nullptr;
};

TEST_F(ButtonTest, EachStateTintsTheTargetGraphicTimesTheMultiplier) {
  const engine::ColorBlock& c = button->colors;
  Frames(1);
  ExpectColor(image->TransitionTint(), c.normal * 1.5f, "normal");
  MouseTo({0, 0});
  EXPECT_EQ(button->CurrentState(), SelectionState::Highlighted);
  ExpectColor(image->TransitionTint(), c.highlighted * 1.5f, "highlighted");
  MouseButton(true);
  EXPECT_EQ(button->CurrentState(), SelectionState::Pressed);
  ExpectColor(image->TransitionTint(), c.pressed * 1.5f, "pressed");
  MouseTo({100, 100});
  EXPECT_EQ(button->CurrentState(), SelectionState::Selected) << "off the button it is no longer pressed";
  // Released over the button and then moved away, the mouse neither presses nor hovers any more;
  // what remains is the selection that the press made.
  MouseTo({0, 0});
  MouseButton(false);
  MouseTo({100, 100});
  EXPECT_EQ(button->CurrentState(), SelectionState::Selected);
  ExpectColor(image->TransitionTint(), c.selected * 1.5f, "selected");

  World().FindByName("Button")->AddComponent<engine::CanvasGroup>().bInteractable = false;
  Frames(1);
  EXPECT_EQ(button->CurrentState(), SelectionState::Disabled) << "a canvas group above switches it off";
  ExpectColor(image->TransitionTint(), c.disabled * 1.5f, "disabled");
  ExpectColor(image->DrawColor(), image->color * c.disabled * 1.5f, "the game's colour is kept under the tint");
}

TEST_F(ButtonTest, TransitionsFadeOverTheFadeDuration) {
  button->colors.fadeDuration = 0.5f;  // 30 frames of 1/60 s
  Frames(1);
  button->bInteractable = false;
  Frames(16);
  // Red runs from 1.5 down to 0.6, which is 0.03 a frame over 30 frames. The tolerance of 0.05
  // around the middle, 1.05, therefore allows for being one frame off.
  Color halfway = Lerp(button->colors.normal, button->colors.disabled, 0.5f) * 1.5f;
  EXPECT_NEAR(image->TransitionTint().r, halfway.r, 0.05f);
  EXPECT_NEAR(image->TransitionTint().a, halfway.a, 0.05f);
  Frames(20);
  ExpectColor(image->TransitionTint(), button->colors.disabled * 1.5f, "after the fade");
}

}  // namespace
