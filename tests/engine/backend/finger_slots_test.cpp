/*
 * Tests mapping a device and finger number pair to a small id that stays fixed while the finger is
 * down.
 */
#include <gtest/gtest.h>

#include "engine/backend/finger_slots.h"

namespace {

using engine::DeviceFinger;

TEST(FingerSlots, HandsOutTheLowestFreeIdAndKeepsItUntilLifted) {
  engine::FingerSlots slots;
  DeviceFinger mouse{-1, 0}, a{7, 1001}, b{7, 1002}, c{9, 1001};
  EXPECT_EQ(slots.Press(a), 0);
  EXPECT_EQ(slots.Press(b), 1);
  EXPECT_EQ(slots.Press(c), 2) << "same finger number on another device is another finger";
  EXPECT_EQ(slots.Press(b), 1) << "a finger already down keeps its id";
  EXPECT_EQ(slots.Lift(a), 0);
  EXPECT_EQ(slots.Find(a), std::nullopt);
  EXPECT_EQ(slots.Lift(a), std::nullopt) << "a second lift is ignored";
  EXPECT_EQ(slots.Press(mouse), 0) << "the freed id comes back first";
  EXPECT_EQ(slots.Find(c), 2);
  // The ids come in the order the fingers went down, not sorted: the mouse pressed last, though it
  // reused id 0.
  EXPECT_EQ(slots.LiftAll(), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(slots.Press(c), 0);
}

}  // namespace
