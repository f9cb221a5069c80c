/*
 * Checks two ways of colouring extra graphics along with a control. CustomButton puts a tint on
 * them and leaves their own colour alone, while UpdateImageColorOnPressed overwrites the colour
 * and must put the original back. Pointer events are passed straight to the component; changes of
 * bInteractable show after a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/custom_button.h"
#include "game/ui/update_image_color_on_pressed.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::CustomButton;
using pixeltale::UpdateImageColorOnPressed;

constexpr engine::Color kBadge{0.2f, 0.6f, 1, 1};

struct ColourHelpersTest : ::testing::Test {
  testing_support::HeadlessApp app;
  engine::Node& node = app.World().CreateNode("Control");
  engine::PointerEvent event;

  // Adds a new child on every call, so two calls give two separate graphics.
  engine::UiImage& extra() {
    engine::Node& child = node.CreateChild("Extra");
    child.AddComponent<engine::UiRect>();
    auto& image = child.AddComponent<engine::UiImage>();
    image.color = kBadge;
    return image;
  }
  void SetUp() override {
    node.AddComponent<engine::UiRect>();
    node.AddComponent<engine::UiImage>();
  }
};

TEST_F(ColourHelpersTest, CustomButtonTintsItsExtraGraphicsWithEachState) {
  auto& button = node.AddComponent<CustomButton>();
  // Without a fade the tint is complete after a single frame, which lets each step compare exact
  // colours.
  button.colors.fadeDuration = 0;
  button.colors.colorMultiplier = 0.5f;
  engine::UiImage& icon = extra();
  // The empty entry checks that a gap in the list is passed over and the icon is still tinted.
  button.targetGraphics = {&icon, nullptr};
  app.Frames(1);
  struct Step {
    const char* name;
    std::function<void()> act;
    engine::Color tint;
  };
  const engine::ColorBlock& c = button.colors;
  // The steps build on one another: the release needs the press before it, and the pointer is
  // still over the button, so the result is selected, not normal. Reordering them changes the
  // expected tints.
  const Step steps[] = {
      {"normal", [] {}, c.normal * 0.5f},
      {"pressed", [&] { button.OnPointerEnter(event), button.OnPointerDown(event); }, c.pressed * 0.5f},
      {"released over it: selected", [&] { button.OnPointerUp(event); }, c.selected * 0.5f},
      {"disabled", [&] { button.bInteractable = false; }, c.disabled * 0.5f},
  };
  for (const Step& step : steps) {
    step.act();
    app.Frames(1);
    EXPECT_EQ(icon.TransitionTint(), step.tint) << step.name;
    EXPECT_EQ(icon.color, kBadge) << step.name << ": the graphic's own colour is left alone";
  }
}

TEST_F(ColourHelpersTest, ColourFollowerShowsPressedAndDisabledAndRestoresTheOwnColours) {
  auto& button = node.AddComponent<engine::Button>();
  engine::UiImage& badge = extra();
  engine::UiImage& caption = extra();
  // A colour different from the badge's shows that each graphic gets its own colour back, not a
  // shared one.
  caption.color = engine::Color::Black();
  auto& follower = node.AddComponent<UpdateImageColorOnPressed>();
  follower.targetGraphics = {&badge, &caption};
  // The targets are set before this first frame, after which the follower must hold one normal
  // colour for each of them.
  app.Frames(1);
  ASSERT_EQ(follower.normalColors.size(), 2u);

  follower.OnPointerDown(event);
  EXPECT_EQ(badge.color, button.colors.pressed);
  EXPECT_EQ(caption.color, button.colors.pressed);
  // Leaving the control restores the colours at once, without a release or a frame.
  follower.OnPointerExit(event);
  EXPECT_EQ(badge.color, kBadge);
  EXPECT_EQ(caption.color, engine::Color::Black());

  button.bInteractable = false;
  app.Frames(1);
  EXPECT_EQ(badge.color, button.colors.disabled);
  follower.OnPointerDown(event);
  // The release is the risky half: on an enabled control it would bring back the normal colours,
  // which a disabled one must not show.
  follower.OnPointerUp(event);
  EXPECT_EQ(badge.color, button.colors.disabled) << "a disabled control ignores presses";
  app.Frames(2);
  EXPECT_EQ(caption.color, button.colors.disabled) << "and keeps its targets disabled";

  button.bInteractable = true;
  app.Frames(1);
  EXPECT_EQ(badge.color, kBadge);
  EXPECT_EQ(caption.color, engine::Color::Black());
}

}  // namespace
