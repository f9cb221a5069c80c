/*
 * Feeds JSON text to ParseIllustration and checks the layers, motions and error text that come
 * back. One test reads a sound description field by field; the other goes through damaged ones and
 * separates those that yield nothing from those that lose a layer or a setting but are still
 * returned.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/story/illustration_description.h"

namespace {

using pixeltale::MotionKind;
using pixeltale::ParseIllustration;

TEST(IllustrationDescriptionTest, ReadsLayersInOrderWithTheirLoops) {
  std::string error;
  auto description = ParseIllustration(R"({"key": 10001, "cells": 50, "layers": [
      {"image": "illustrations/10001/0.png", "pixelArt": true, "rect": [0, 0, 1, 1]},
      {"image": "illustrations/emoji/1F319.png", "flip": true, "rect": [0.7, 0.04, 0.24, 0.24],
       "motion": {"kind": "glow", "period": 3.6, "amount": 0.06, "phase": 0.5, "colour": "#fff3c4"}}]})",
                                       error);
  ASSERT_TRUE(description);
  EXPECT_TRUE(error.empty()) << error;
  EXPECT_EQ(description->key, 10001);
  EXPECT_EQ(description->cells, 50);
  ASSERT_EQ(description->layers.size(), 2u);
  EXPECT_TRUE(description->layers[0].bPixelArt);
  // A layer without a motion object comes out as Still.
  EXPECT_EQ(description->layers[0].motion.kind, MotionKind::Still);
  const auto& moon = description->layers[1];
  EXPECT_TRUE(moon.bFlip);
  EXPECT_FLOAT_EQ(moon.rect.width, 0.24f);
  EXPECT_EQ(moon.motion.kind, MotionKind::Glow);
  EXPECT_FLOAT_EQ(moon.motion.period, 3.6f);
  EXPECT_FLOAT_EQ(moon.motion.phase, 0.5f);
  // The six-digit #fff3c4 gets full alpha, hence FF as the last byte.
  EXPECT_EQ(moon.motion.colour, engine::Color::FromHex(0xFFF3C4FF));
}

// Damaged descriptions never throw: what is readable is kept, the rest is named in the error.
TEST(IllustrationDescriptionTest, BadInputKeepsWhatIsValidAndSaysWhy) {
  struct Case {
    const char* text;
    bool bRead;
    size_t layers;
    MotionKind firstMotion;
  };
  // Text that is no JSON, or layers that are no array, gives no description. In the third case the
  // numeric image, the bare 7 and the rect with a string are dropped, which leaves b.png alone. An
  // unknown kind, a negative period or a numeric kind costs the motion, not the layer.
  for (const Case& c : {
           Case{"not json", false, 0, MotionKind::Still},
           Case{R"({"layers": 3})", false, 0, MotionKind::Still},
           Case{R"({"key": "x", "cells": [1], "layers": [{"image": 5, "rect": [0, 0, 1, 1]}, 7,
                  {"image": "a.png", "rect": [0, 0, "1", 1]}, {"image": "b.png", "rect": [0, 0, 1, 1]}]})",
                true, 1, MotionKind::Still},
           Case{R"({"layers": [{"image": "b.png", "rect": [0, 0, 1, 1], "pixelArt": "yes",
                  "motion": {"kind": "spin", "period": 2}}]})",
                true, 1, MotionKind::Still},
           Case{R"({"layers": [{"image": "b.png", "rect": [0, 0, 1, 1], "motion": {"kind": "bob", "period": -1}}]})", true,
                1, MotionKind::Still},
           Case{R"({"layers": [{"image": "b.png", "rect": [0, 0, 1, 1], "motion": {"kind": 4, "colour": 9}}]})", true, 1,
                MotionKind::Still},
       }) {
    SCOPED_TRACE(c.text);
    std::string error;
    auto description = ParseIllustration(c.text, error);
    ASSERT_EQ(description.has_value(), c.bRead);
    // The error is filled even when a description is returned, so has_value, not the text, tells
    // success.
    EXPECT_FALSE(error.empty());
    if (!description) continue;
    EXPECT_EQ(description->key, 0);
    ASSERT_EQ(description->layers.size(), c.layers);
    // Indexing the first layer relies on every readable case in the table keeping at least one.
    EXPECT_EQ(description->layers[0].motion.kind, c.firstMotion);
    EXPECT_FALSE(description->layers[0].bPixelArt);
  }
}

}  // namespace
