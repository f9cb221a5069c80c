#include "game/ui/touch_slide.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::TouchSlide;

TEST(TouchSlideTest, TurnsByTheSideOfTheReleaseBeyondTheDragThreshold) {
  testing_support::HeadlessApp app;
  app.World().GetServices().input.dragThreshold = 10;
  auto& slide = app.World().CreateNode("Pages").AddComponent<TouchSlide>();
  std::string turned;
  slide.onPrevious = [&] { turned += "previous "; };
  slide.onNext = [&] { turned += "next "; };
  struct Case {
    float pressX, releaseX, releaseY;
    const char* turns;
  };
  const Case cases[] = {
      {500, 500, 900, ""},                // a tap
      {500, 509, 900, ""},                // a tap with a finger's jitter
      {500, 490, 900, ""},                // exactly the threshold is still a tap
      {500, 511, 900, "previous "},       // to the right: back a page
      {500, 489, 900, "next "},           // to the left: on a page
      {900, 100, 1500, "next "},          // a long diagonal swipe counts by its x alone
      {100, 700, 200, "previous "},
  };
  for (const Case& c : cases) {
    turned.clear();
    engine::PointerEvent press, release;
    press.position = {c.pressX, 900};
    release.position = {c.releaseX, c.releaseY};
    slide.OnPointerDown(press);
    slide.OnPointerUp(release);
    EXPECT_EQ(turned, c.turns) << c.pressX << " to " << c.releaseX;
    EXPECT_EQ(slide.touchPos, TouchSlide::kNoPress);
  }
  turned.clear();
  engine::PointerEvent release;
  release.position = {0, 0};
  slide.OnPointerUp(release);
  EXPECT_EQ(turned, "") << "a release without a press it saw turns nothing";
}

}  // namespace
